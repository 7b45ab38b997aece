/*
 * Follows harm to the player from a plain loss of hit points to the end of the game. The blows
 * that are survived run in this process and are checked on the player record and the printed
 * messages. A death ends the program, so those tests run it in a child process and then look at
 * its exit code, its output and the files left in a directory of the test's own. That directory
 * also holds files which must not be touched, because the character's name is chosen to point
 * outside the save directory.
 */
#include "player/damage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/ending_child.h"
#include "player/death_type.h"
#include "player/end_game.h"
#include "player/hit_points.h"
#include "records/score_entry.h"
#include "names/god_names.h"
#include "save/level_files.h"
#include "world/monster.h"
#include "player_fixture.h"

namespace fs = std::filesystem;

namespace {

class damage : public player_fixture {
protected:
    // Starts each test at 40 hit points and with no messages, so that the tests can count what is
    // printed from zero.
    damage() {
        set_hit_points(40, true);
        forget_printed();
    }
};

TEST_F(damage, high_damage_is_refused_as_a_bug_and_300_is_applied) {
    // Enough hit points to live through 300, so that the limit and not a death decides the
    // outcome.
    set_hit_points(400, true);
    forget_printed();
    damage_player(301, 0, KILLED_BY_MONSTER);
    EXPECT_EQ(you.hp, 400);
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0], "Potential bug: Unexpectedly high damage = 301");
    EXPECT_EQ(last_channel(), MSGCH_DANGER);
    // 300 is the largest blow let through: 400 - 300 = 100.
    damage_player(300, 0, KILLED_BY_MONSTER);
    EXPECT_EQ(you.hp, 100);
}

TEST_F(damage, deaths_door_stops_everything_but_lava_and_water) {
    you.duration[DURATION_DEATHS_DOOR] = 5;
    damage_player(200, 0, KILLED_BY_MONSTER);
    // -9999 is the amount the death tests use to kill outright, and here even that does nothing.
    damage_player(-9999, 0, KILLED_BY_DRAINING);
    EXPECT_EQ(you.hp, 40);
    damage_player(10, 0, KILLED_BY_LAVA);
    EXPECT_EQ(you.hp, 30);
}

// The steps are 40, 35, 15 and 10 hit points. The loss of 20 brings the outcry but no warning,
// since 15 of 40 is 37.5 percent; 10 of 40 is exactly the 25 percent set as the limit, so the
// limit itself already warns.
TEST_F(damage, a_big_blow_says_ouch_and_low_hit_points_warn) {
    current_options.hp_warning = 25;
    damage_player(5, 0, KILLED_BY_MONSTER);
    EXPECT_TRUE(printed().empty());
    damage_player(20, 0, KILLED_BY_MONSTER);
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0], "Ouch! That really hurt!");
    damage_player(5, 0, KILLED_BY_MONSTER);
    ASSERT_EQ(printed().size(), 2u);
    EXPECT_EQ(printed()[1], "* * * LOW HITPOINT WARNING * * *");
    EXPECT_EQ(last_channel(), MSGCH_DANGER);
    EXPECT_EQ(you.hp, 10);
    EXPECT_TRUE(you.redraw_hit_points);
}

TEST_F(damage, a_praying_god_may_turn_a_lethal_blow_aside) {
    you.religion = GOD_ZIN;
    you.piety = 250;
    you.duration[DURATION_PRAYER] = 3;
    int rescued = 0;
    for (int i = 0; i < 20 && rescued == 0; ++i) {
        damage_player(40, 0, KILLED_BY_MONSTER);
        // The blow equals the full 40 hit points and would kill. A rescue leaves all 40 in place,
        // which is how it is recognised, and it ends the loop.
        rescued += you.hp == 40;
    }
    EXPECT_EQ(rescued, 1);
    EXPECT_EQ(printed().back(), god_name(GOD_ZIN) + " protects you from harm!");
    EXPECT_EQ(last_channel(), MSGCH_GOD);
}

// A blow from a monster of the level amuses only the chaos god, who draws for it; a blow from a
// monster outside the level's slots, or seen by any other god, draws nothing.
TEST_F(damage, only_the_chaos_god_draws_for_a_monster_s_blow) {
    // A reference to a slot of the level's own table; the stray below is a copy outside it. The
    // two have the same contents, so the difference between the rows comes from where the monster
    // is stored.
    monsters& slot = current_level.mons[3];
    slot = monsters();
    slot.type = 14;
    slot.hit_dice = 27;
    slot.x = slot.y = 22;
    monsters stray = slot;
    struct row {
        const char* name;
        int god;
        actor* source;
        bool draws;
    };
    const row rows[] = {
        {"xom, monster of the level", GOD_XOM, &slot, true},
        {"xom, monster outside the level", GOD_XOM, &stray, false},
        {"xom, the player", GOD_XOM, &you, false},
        {"trog, monster of the level", GOD_TROG, &slot, false},
        {"no god, monster of the level", GOD_NONE, &slot, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you.religion = r.god;
        // Starts from zero so that any rise can be put down to this blow.
        you.gift_timeout = 0;
        set_hit_points(40, true);
        // Shows whether random numbers were drawn: the same seed is set before the blow and again
        // after it. If the first number after the blow equals the first number of the fresh
        // sequence, the blow drew none.
        seed_rng(9);
        you.take_damage(r.source, 30);
        const int next = random2(1 << 30);
        seed_rng(9);
        EXPECT_EQ(you.hp, 10);
        EXPECT_EQ(next != random2(1 << 30), r.draws);
        EXPECT_EQ(you.gift_timeout > 0, r.draws);
    }
    // The level outlives the test, so the slot is emptied again.
    slot = monsters();
}

TEST_F(damage, lose_hit_points_without_killing_keeps_one) {
    // The false means that the loss may not kill: 100 taken from 40 stops at 1.
    lose_hit_points(100, false);
    EXPECT_EQ(you.hp, 1);
    // A player already at 0 is brought up to 1, as the floor applies to the result and not to the
    // loss.
    you.hp = 0;
    lose_hit_points(5, false);
    EXPECT_EQ(you.hp, 1);
    you.hp = 30;
    // A loss of nothing changes nothing, even when killing is allowed.
    lose_hit_points(0, true);
    EXPECT_EQ(you.hp, 30);
    lose_hit_points(12, false, "a cause");
    EXPECT_EQ(you.hp, 18);
}

TEST_F(damage, draining_a_first_level_character_only_clears_its_experience) {
    you.experience = 5;
    drain_experience(true);
    EXPECT_EQ(you.experience, 0);
    // There is no level below the first to fall to, so the experience stops at 0 and the level
    // stays.
    EXPECT_EQ(you.experience_level, 1);
    EXPECT_TRUE(printed().empty());

    // An undead state makes the drain fail, and this time the player is told so.
    you.undead_state = 1;
    drain_experience(true);
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0], "You fully resist.");
}

TEST_F(damage, draining_takes_experience_and_may_take_a_level) {
    you.species = 1;
    std::snprintf(you.class_name_text, sizeof you.class_name_text, "%s", "Fighter");
    // Level 3 begins at 29 experience, so any loss drops below it and costs the level.
    you.experience_level = 3;
    you.experience = 29;  // just reached level 3
    you.exp_available = 2;
    drain_experience(false);
    EXPECT_EQ(printed().front(), "You feel drained.");
    EXPECT_EQ(you.experience_level, 2);
    // One point short of the 29 that level 3 needs.
    EXPECT_EQ(you.experience, 28);
    EXPECT_EQ(you.exp_available, 0);
    EXPECT_EQ(printed()[1], "You are now a level 2 Fighter!");
    // Losing the level costs 4 hit points, 40 to 36, and the stored base falls by the same 4.
    EXPECT_EQ(you.hp, 36);
    EXPECT_EQ(you.base_hp2, 5040 - 4);
}

TEST(morgue_file_name, the_name_is_cleaned_and_stamped_with_the_local_time) {
    // This test has no fixture to restore the player, so it keeps the name and puts it back at the
    // end.
    char saved[PLAYER_NAME_SIZE];
    std::memcpy(saved, you.player_name, sizeof saved);
    // Path separators, dots and the line break are dropped, which leaves "abcd"; none of them may
    // end up in a file name.
    std::snprintf(you.player_name, sizeof you.player_name, "%s", "../a/b\\c\n.d");
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 11 is December.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 24;
    when.tm_hour = 7;
    when.tm_min = 8;
    when.tm_sec = 9;
    // Lets mktime work out daylight saving time itself, so that the hour comes back as the 7 set
    // here.
    when.tm_isdst = -1;
    EXPECT_EQ(morgue_file_name(std::mktime(&when)), "morgue-abcd-20261224-070809");
    std::memcpy(you.player_name, saved, sizeof saved);
}

// A death in a child process, in save and dump directories of the test's own.
class death : public player_fixture {
protected:
    // Builds a small tree of saves, dumps and files of others, and points the options at it. This
    // has to happen before the child starts, as the child works on what is set up here.
    death() {
        // The process id and the test name together give each test its own directory, even when
        // tests run side by side.
        root = fs::temp_directory_path() /
               ("quarn-death-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "saves");
        fs::create_directories(root / "morgue");
        // Must exist, or a name used without cleaning could not reach evil/x.sav and the check on
        // that file would prove nothing.
        fs::create_directories(root / "evil");
        current_options.save_dir = (root / "saves").string() + "/";
        current_options.morgue_dir = (root / "morgue").string() + "/";
        // Cleaned, this name becomes "evilx", the stem of the files to be removed. Used as it
        // stands, it would lead from the save directory to evil/x.
        std::snprintf(you.player_name, sizeof you.player_name, "%s", "../evil/x");
        for (const char* file : removed_files)
            std::ofstream(root / file) << "data";
        for (const char* file : kept_files)
            std::ofstream(root / file) << "data";
        // Seen levels are indexed by depth from 0, then by branch: [0][0] matches the file ending
        // in .01a and [5][0] the one in .06a.
        levels_seen[0][0] = true;
        levels_seen[5][0] = true;
        // The key that closes the valued inventory the end of the game shows.
        host.push_text("\x1b");
    }

    // Every file of the character: its saved game, the levels seen and the special levels.
    static constexpr const char* removed_files[] = {
        "saves/evilx.sav", "saves/evilx.st",  "saves/evilx.lua", "saves/evilx.kil",
        "saves/evilx.tc",  "saves/evilx.nts", "saves/evilx.tut", "saves/evilx.01a",
        "saves/evilx.06a", "saves/evilx.lab", "saves/evilx.abs", "saves/evilx.pan",
        "saves/evilx.ptl"};
    // Another character's save, and files the unsafe name points at outside the directory.
    static constexpr const char* kept_files[] = {"saves/other.sav", "evil/x.sav", "x.sav"};
    ~death() override { fs::remove_all(root); }

    bool exists(const char* file) const { return fs::exists(root / file); }
    // The bones files in the save directory.
    int bones_files() const {
        int count = 0;
        // rfind with position 0 matches only at the very start, so a name with "bones." further in
        // does not count.
        for (const auto& entry : fs::directory_iterator(root / "saves"))
            count += entry.path().filename().string().rfind("bones.", 0) == 0;
        return count;
    }
    // The dump's files, sorted: the stash list, the map picture, then the character file.
    std::vector<std::string> dumps() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root / "morgue"))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no set order; sorted, the three dump files come as .lst, .map
        // and .txt.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The child prints its message history to the error stream as it exits.
    static void print_history() {
        // The messages live in the child's memory and would vanish with it. Written to the error
        // stream, they reach the test through all_written().
        for (int i = 0; i < messages.history.total(); ++i)
            std::fprintf(stderr, "%s\n", messages.history.at(i).text.c_str());
    }

    fs::path root;
};

TEST_F(death, a_death_removes_the_saved_game_writes_the_dump_and_exits_with_0) {
    you.depth = 3;  // deep enough for bones
    ending_child child([] {
        // Has to be registered before the blow, because that call ends the process and does not
        // return.
        std::atexit(print_history);
        damage_player(-9999, 0, KILLED_BY_DRAINING);
    });
    EXPECT_EQ(child.exit_code(), 0);
    EXPECT_NE(child.all_written().find("You die...\n"), std::string::npos);
    for (const char* gone : removed_files)
        EXPECT_FALSE(exists(gone)) << gone;
    for (const char* kept : kept_files)
        EXPECT_TRUE(exists(kept)) << kept;
    const std::vector<std::string> written = dumps();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].rfind("morgue-evilx-", 0), 0u) << written[0];
    EXPECT_EQ(written[0].substr(written[0].size() - 4), ".lst");
    // The three files share one stem, the time stamp included, so they can be matched to the same
    // game.
    EXPECT_EQ(written[1], written[0].substr(0, written[0].size() - 4) + ".map");
    EXPECT_EQ(written[2], written[0].substr(0, written[0].size() - 4) + ".txt");
    // The score file and the log file each gain the game's line.
    for (const char* record : {"saves/scores", "saves/logfile"}) {
        // Each record file must hold exactly one line: the first read succeeds and the second
        // fails.
        std::ifstream in(root / record);
        std::string line;
        ASSERT_TRUE(std::getline(in, line)) << record;
        EXPECT_NE(line.find(":ktyp=draining:"), std::string::npos) << line;
        EXPECT_FALSE(std::getline(in, line)) << record;
    }
    EXPECT_EQ(bones_files(), 1);
}

TEST_F(death, a_wizard_death_still_removes_the_save_and_writes_the_dump) {
    you.wizard = true;
    // Three hit points against a blow of 10 make this an ordinary death, unlike the -9999 above.
    set_hit_points(3, true);
    ending_child child([] {
        std::atexit(print_history);
        damage_player(10, 0, KILLED_BY_MONSTER);
    });
    EXPECT_EQ(child.exit_code(), 0);
    EXPECT_NE(child.all_written().find("You die..."), std::string::npos);
    EXPECT_FALSE(exists("saves/evilx.sav"));
    EXPECT_EQ(dumps().size(), 3u);
    // A game played as a wizard leaves no trace in the score file or the log.
    EXPECT_FALSE(exists("saves/scores"));
    EXPECT_FALSE(exists("saves/logfile"));
}

TEST_F(death, quitting_removes_the_save_without_a_death_message) {
    ending_child child([] {
        std::atexit(print_history);
        // Ends the game directly, without any damage, so there is no death to announce.
        end_game(score_entry(0, 0, KILLED_BY_QUITTING, nullptr));
    });
    EXPECT_EQ(child.exit_code(), 0);
    EXPECT_EQ(child.all_written().find("You die..."), std::string::npos);
    EXPECT_FALSE(exists("saves/evilx.sav"));
    EXPECT_TRUE(exists("evil/x.sav"));
}

// A score file that ends the program still ends the game: the saved game is gone before the
// score file is touched, and nothing after it (the log line, the bones, the dump) is written.
TEST_F(death, a_score_file_that_ends_the_program_leaves_no_saved_game_behind) {
    const fs::path scores = root / "saves" / "scores";
    const struct {
        const char* name;
        // A std::function because these lambdas capture the path; the endings below capture
        // nothing and fit a plain function pointer.
        std::function<void()> spoil;
        const char* message;
    } spoiled[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(scores.c_str(), 0600), 0); },
         "failed to open score file for writing: Invalid argument\n"},
        {"a directory", [&] { fs::create_directory(scores); }, "failed to open score file for writing: Is a directory\n"},
        {"an old line", [&] { std::ofstream(scores) << ":old:line\n"; }, "Cannot read 4.0-style scorefiles\n"},
    };
    const struct {
        const char* name;
        void (*end)();
    } ends[] = {
        {"a death", [] { damage_player(-9999, 0, KILLED_BY_DRAINING); }},
        {"a quit", [] { damage_player(-9999, 0, KILLED_BY_QUITTING, nullptr, true); }},
    };
    you.depth = 3;  // deep enough for bones
    for (const auto& spoil : spoiled)
        for (const auto& end : ends) {
            SCOPED_TRACE(std::string(spoil.name) + ", " + end.name);
            // The child of the previous round has removed these files, so they are made again for
            // each pair.
            for (const char* file : removed_files)
                std::ofstream(root / file) << "data";
            // Removes whatever the previous round left under this name, be it a FIFO, a directory
            // or a file.
            fs::remove_all(scores);
            spoil.spoil();
            ending_child child(end.end);
            // Answers the "Hit Enter to continue..." prompt, which the child waits at before it
            // exits.
            child.type("\n");
            EXPECT_EQ(child.exit_code(), 1);
            // The whole output is compared, so no other text may have been written before the
            // program ended. The message history is not printed here, since print_history is not
            // registered in these children.
            EXPECT_EQ(child.all_written(), std::string(spoil.message) + "Hit Enter to continue...\n");
            for (const char* gone : removed_files)
                EXPECT_FALSE(exists(gone)) << gone;
            for (const char* kept : kept_files)
                EXPECT_TRUE(exists(kept)) << kept;
            EXPECT_FALSE(exists("saves/logfile"));
            EXPECT_EQ(bones_files(), 0);
            EXPECT_TRUE(dumps().empty());
        }
}

}  // namespace
