/*
 * Walks a character between levels and checks which level files are written, read, deleted or
 * refused. load_level takes the place being left as arguments and the place being entered from
 * you; it returns true when the level is new. levels_seen decides whether a file must exist and
 * belong to this game, or is a leftover to be replaced. A bad file during a level change throws
 * level_change_failure and leaves the files alone, while during a restore it ends the program, so
 * those cases run in a child process.
 */
#include "save/game/level_change.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "core/saved_value_guard.h"
#include "items/item_chains.h"
#include "core/game_state.h"
#include "names/feature_names.h"
#include "world/monster_species.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "save/level_files.h"
#include "../../support/ending_child.h"
#include "../../support/global_reset.h"
#include "../../support/item_builder.h"
#include "../../support/level_fixture.h"
#include "../../support/temp_directory.h"

namespace {

// The levels are drawn by the tests: a level the builder makes is whatever current_level
// held when it could not build one.
class level_change : public clean_globals {
protected:
    // The save directory and the player's name make up each file path, so both are set before a
    // test saves anything.
    void SetUp() override {
        clean_globals::SetUp();
        current_options.save_dir = dir.path;
        game_state.map_stat_gen = true;  // a failed build returns instead of ending
        std::strcpy(you.player_name, "Walker");
        seed_rng(99);
        draw_first_level();
    }

    static void draw_first_level() {
        // Index 0 is a valid monster, item or cloud, so the grids must be filled with their own
        // empty marks; zeros would put number 0 in every cell.
        current_level.monster_grid.init(NO_MONSTER);
        current_level.item_grid.init(NO_ITEM);
        current_level.cloud_grid.init(NO_CLOUD);
        // The top left character is cell (20, 20), so the down staircase is at (21, 21), where the
        // player is put, and the up staircase at (28, 23).
        draw_level({"...........",
                    ".>.........",
                    "...........",
                    "........<..",
                    "..........."},
                   20, 20);
        you.set_position(coord_def(21, 21));
        monsters& orc = current_level.mons[4];
        orc.type = 52;
        orc.hit_points = orc.max_hit_points = 9;
        orc.speed = 10;
        orc.x = 29;
        orc.y = 20;
        // The monster's own position and the grid have to agree; the test of coming back checks
        // both.
        current_level.monster_grid[29][20] = 4;
        item_record gold = make_item(ICLASS_GOLD, 0);
        gold.quantity = 30;
        gold.x = 25;
        gold.y = 22;
        current_level.items[0] = gold;
        // Links the gold into its cell from its x and y, which makes item_grid[25][22] 0, its
        // index.
        rebuild_item_chains();
    }

    // The drawn level as the first level of the game, its file written. A new game would build
    // its own first level instead.
    static void enter_first_level() {
        // Marks the level as entered before, so that coming back reads its file instead of
        // building a new level.
        levels_seen[0][0] = true;
        save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON);
    }

    // Down or up one Dungeon level by the stairs, as the stair commands call it.
    static bool take_stairs(int stair, int new_depth) {
        // The old depth has to be saved before you.depth is changed, since load_level needs both:
        // the old one to write the level left, the new one to find the level entered.
        const int old_depth = you.depth;
        you.depth = new_depth;
        return load_level(stair, llm_level_change, LEVEL_DUNGEON, static_cast<signed char>(old_depth), BRANCH_DUNGEON);
    }

    bool file_exists(const char* extension) const {
        // The extension is the depth counted from 1 in two digits and a letter for the branch:
        // depth 1 of the Dungeon is 02a.
        return std::filesystem::exists(dir.path + "Walker." + extension);
    }

    temp_directory dir;
};

TEST_F(level_change, a_level_left_is_found_as_it_was_on_coming_back) {
    enter_first_level();
    const std::vector<std::string> first_rows = read_level(20, 20, 11, 5);
    const int first_floor = count_features(67);

    EXPECT_TRUE(take_stairs(feat::stone_stairs_down_i, 1));
    EXPECT_TRUE(file_exists("02a"));
    // Change the second level, so that each visit shows which file was read.
    draw_level({"<....", "....."}, 60, 60);
    // The new level still holds what the first one did, so the orc is taken out here. Otherwise
    // finding it later would not tell the two files apart.
    current_level.mons[4] = monsters();
    current_level.monster_grid.init(NO_MONSTER);
    you.set_position(coord_def(62, 61));

    EXPECT_FALSE(take_stairs(feat::stone_stairs_up_i, 0));
    EXPECT_EQ(read_level(20, 20, 11, 5), first_rows);
    EXPECT_EQ(you.position(), coord_def(21, 21));  // on the down staircase
    EXPECT_EQ(current_level.mons[4].type, 52);
    EXPECT_EQ(current_level.monster_grid[29][20], 4);
    EXPECT_EQ(current_level.items[0].quantity, 30);
    // The chains are not kept in the file, so this head shows that they were rebuilt after
    // loading.
    EXPECT_EQ(current_level.item_grid[25][22], 0);
    EXPECT_EQ(count_features(67), first_floor);

    EXPECT_FALSE(take_stairs(feat::stone_stairs_down_i, 1));
    EXPECT_EQ(read_level(60, 60, 5, 2), (std::vector<std::string>{"<....", "....."}));
    // The orc has been in memory again since the visit upstairs, so -1 proves that the slot came
    // from the second level's file.
    EXPECT_EQ(current_level.mons[4].type, -1);
    // Taking stairs down puts the player on the up staircase, drawn at (60, 60), not on the cell
    // last stood on.
    EXPECT_EQ(you.position(), coord_def(60, 60));
}

TEST_F(level_change, a_file_from_an_earlier_game_is_deleted_on_the_first_entry) {
    enter_first_level();
    write_file_bytes(dir.path + "Walker.02a", {3, 2, 0, 4, 0, 0, 0, 1, 0});  // would end the program if read
    // levels_seen has no mark for this level, so the file under its name cannot be this game's and
    // is not read.
    EXPECT_TRUE(take_stairs(feat::stone_stairs_down_i, 1));
    EXPECT_TRUE(levels_seen[1][0]);
    EXPECT_GT(file_bytes(dir.path + "Walker.02a").size(), 1000u);  // the arrival wrote the new level
}

TEST_F(level_change, a_normal_level_first_entered_from_a_special_level_keeps_its_file) {
    enter_first_level();
    // Out of a labyrinth onto Dungeon level 2, never entered before.
    you.depth = 1;
    // The labyrinth is given as the place left and you holds Dungeon level 2 as the place entered,
    // so no staircase links the two.
    EXPECT_TRUE(load_level(feat::floor, llm_level_change, LEVEL_LABYRINTH, 0, BRANCH_DUNGEON));
    EXPECT_TRUE(levels_seen[1][0]);
    // A mark of its own on the level, written to the file when the next line leaves it.
    draw_level({"<<<"}, 70, 70);
    take_stairs(feat::stone_stairs_up_i, 0);
    // Back down: the file is the level's own, not a stale one.
    EXPECT_FALSE(take_stairs(feat::stone_stairs_down_i, 1));
    EXPECT_EQ(read_level(70, 70, 3, 1), std::vector<std::string>{"<<<"});
}

TEST_F(level_change, a_special_level_left_is_not_written) {
    enter_first_level();
    // you.level_type names the place being entered, so it changes before the call and the old type
    // goes in as an argument.
    you.level_type = LEVEL_LABYRINTH;
    EXPECT_TRUE(load_level(feat::enter_labyrinth, llm_level_change, LEVEL_DUNGEON, 0, BRANCH_DUNGEON));
    EXPECT_TRUE(file_exists("lab"));
    // The arrival wrote this file. It is removed so that the check below can tell whether leaving
    // writes it again.
    std::filesystem::remove(dir.path + "Walker.lab");
    you.level_type = LEVEL_DUNGEON;
    load_level(feat::stone_stairs_up_i, llm_level_change, LEVEL_LABYRINTH, 0, BRANCH_DUNGEON);
    EXPECT_FALSE(file_exists("lab"));
}

TEST_F(level_change, a_new_game_builds_its_first_level_over_an_old_file) {
    write_file_bytes(dir.path + "Walker.01a", {3, 2, 0, 4, 0, 0, 0, 1, 0});  // would end the program if read
    // A new game leaves no level behind, which the portal vault and depth -1 as the old place
    // stand for.
    EXPECT_TRUE(load_level(feat::stone_stairs_down_i, llm_new_game, LEVEL_PORTAL_VAULT, -1, BRANCH_DUNGEON));
    EXPECT_TRUE(levels_seen[0][0]);
    EXPECT_GT(file_bytes(dir.path + "Walker.01a").size(), 1000u);
    // The first level counts as an arrival and as a new level, both in the totals and in the
    // statistics of its place.
    EXPECT_EQ(you.global_info.arrivals, 1);
    EXPECT_EQ(you.global_info.new_levels, 1);
    EXPECT_EQ(you.current_place_stats().arrivals, 1);
}

TEST_F(level_change, a_restore_keeps_the_position_and_the_statistics) {
    load_level(feat::stone_stairs_down_i, llm_new_game, LEVEL_PORTAL_VAULT, -1, BRANCH_DUNGEON);
    you.set_position(coord_def(27, 23));
    current_level.cloud_table[0] = cloud_record{27, 22, 5, 100, 0};
    // The grid points to entry 0 of the cloud table; table, grid and count all have to come back
    // together.
    current_level.cloud_grid[27][22] = 0;
    current_level.cloud_count = 1;
    save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON);

    // Empties the level in memory, so that what is found after the restore can only come from the
    // file.
    reset_current_level();
    EXPECT_FALSE(load_level(feat::stone_stairs_down_i, llm_restore, LEVEL_DUNGEON, 0, BRANCH_DUNGEON));
    EXPECT_EQ(you.position(), coord_def(27, 23));
    EXPECT_EQ(current_level.cloud_count, 1);
    EXPECT_EQ(current_level.cloud_grid[27][22], 0);
    // Still 1 from the new game: a restore is no arrival. The position is kept too, where a level
    // change would have moved the player to a staircase.
    EXPECT_EQ(you.global_info.arrivals, 1);
    // Nothing of an arrival may be left pending once the game is restored.
    EXPECT_FALSE(you.entering_level);
    EXPECT_EQ(you.entry_feature, 0);
}

TEST_F(level_change, a_bad_level_file_stops_the_level_change_and_is_left_alone) {
    enter_first_level();
    const std::vector<unsigned char> good = file_bytes(dir.path + "Walker.01a");
    std::vector<unsigned char> longer = good;
    // The file itself stays whole; only the bytes after its last chunk are wrong.
    longer.insert(longer.end(), {0, 0, 0, 0, 0, 0, 1});
    struct row {
        const char* name;
        std::vector<unsigned char> bytes;
        std::string reason;
    };
    // A file starts with its major and minor version, then come chunks of a two-byte tag, a
    // four-byte length and the data. The first rows fail on the version, the later ones on the
    // chunks, and each has its own reason in the message.
    const row rows[] = {
        {"short header", {3}, "is damaged."},
        {"another major version", {2, 2}, "is damaged."},
        {"longer than its chunks", longer, "(it runs on past its end)"},
        {"a chunk missing", std::vector<unsigned char>(good.begin(), good.begin() + 20), "Tag 4 is missing"},
        {"a chunk cut short", std::vector<unsigned char>(good.begin(), good.end() - 1), "(it runs on past its end)"},
    };
    // Fewer bytes after the last chunk than a chunk header holds, and a header with nothing after it.
    std::vector<row> trailing;
    // The longest tail is a full header: tag 8, with 3 bytes of data announced and none there. The
    // shorter ones break off inside the header.
    for (const std::vector<unsigned char>& tail : std::vector<std::vector<unsigned char>>{
             {0}, {0, 8}, {0, 8, 0}, {0, 8, 0, 0}, {0, 8, 0, 0, 0}, {0, 8, 0, 0, 0, 3}}) {
        std::vector<unsigned char> bytes = good;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        trailing.push_back({"bytes after the last chunk", bytes, "(it runs on past its end)"});
    }
    std::vector<row> all(std::begin(rows), std::end(rows));
    all.insert(all.end(), trailing.begin(), trailing.end());
    you.depth = 1;  // coming up from the second level
    for (const row& r : all) {
        SCOPED_TRACE(r.name + std::to_string(r.bytes.size() - good.size()));
        write_file_bytes(dir.path + "Walker.01a", r.bytes);
        try {
            take_stairs(feat::stone_stairs_up_i, 0);
            // Reached only if the change went through. Without it a bad file that loads would pass
            // unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const level_change_failure& failure) {
            const std::string what = failure.what();
            // Searching backwards from position 0 can only match at the start, so this requires
            // the message to begin with that text.
            EXPECT_EQ(what.rfind("The way onward is blocked: its level file \"" + dir.path + "Walker.01a\"", 0), 0u)
                << what;
            EXPECT_NE(what.find(r.reason), std::string::npos) << what;
        }
        EXPECT_EQ(file_bytes(dir.path + "Walker.01a"), r.bytes);
        // take_stairs reads the level being left from you.depth, so each row has to start from the
        // second level again.
        you.depth = 1;
    }

    // Restoring a game has no level to stay on: the program ends.
    write_file_bytes(dir.path + "Walker.01a", {3});
    you.depth = 0;
    // The program's end would take the test down with it, so it happens in a child, which works on
    // its own copy of the globals set above.
    ending_child restore([] { load_level(feat::stone_stairs_down_i, llm_restore, LEVEL_DUNGEON, 0, BRANCH_DUNGEON); });
    restore.type("\n");
    EXPECT_EQ(restore.exit_code(), 255);
    EXPECT_NE(restore.all_written().find("Level file appears to be invalid."), std::string::npos);

    // Nothing creates this directory, so the level file cannot be opened for writing and the save
    // ends the program.
    current_options.save_dir = dir.path + "missing/";
    ending_child child([] { save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON); });
    child.type("\n");
    EXPECT_EQ(child.exit_code(), 255);
    EXPECT_NE(child.all_written().find("Unable to open \"" + dir.path + "missing/Walker.01a\" for writing"),
              std::string::npos);
}

// A level entered before must be found as it was left; anything else refuses the change and
// writes nothing.
TEST_F(level_change, a_level_seen_before_must_be_its_own_file) {
    enter_first_level();
    ASSERT_TRUE(take_stairs(feat::stone_stairs_down_i, 1));
    // Both level files were written before this, so their times are not later than the game's.
    you.elapsed_time = 200;
    const std::vector<unsigned char> second = file_bytes(dir.path + "Walker.02a");
    struct row {
        const char* name;
        // A plain function pointer will do, because the preparations need only the path and the
        // globals.
        void (*prepare)(const std::string& first_file);
        const char* reason;
    };
    const row rows[] = {
        {"missing", [](const std::string& first) { std::filesystem::remove(first); }, "is missing."},
        {"from another game, written later than this game's time",
         [](const std::string&) {
             // The guard moves the clock to 500 for this one save. The file then claims a time
             // that a game now at 200 has not reached.
             const saved_value_guard<double> later(you.elapsed_time, 500.0);
             save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON);
         },
         "belongs to another game."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        r.prepare(dir.path + "Walker.01a");
        // Taken after the preparation, so that the comparison below shows only what the refused
        // change did to the directory.
        const std::vector<std::string> names = dir.file_names();
        const std::vector<unsigned char> first = file_bytes(dir.path + "Walker.01a");
        try {
            take_stairs(feat::stone_stairs_up_i, 0);
            ADD_FAILURE() << "no failure";
        } catch (const level_change_failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(r.reason), std::string::npos) << failure.what();
        }
        EXPECT_EQ(dir.file_names(), names);
        EXPECT_EQ(file_bytes(dir.path + "Walker.01a"), first);
        // load_level has to check the file ahead before it saves the level behind. In the other
        // order a refusal would already have overwritten the second level's file.
        EXPECT_EQ(file_bytes(dir.path + "Walker.02a"), second);  // the level left is not written
        you.depth = 1;
    }
    // A file written earlier in this game's time is this game's.
    save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON);
    // The file now carries time 200, equal to the game's, which is still accepted; only a later
    // time is refused.
    EXPECT_FALSE(take_stairs(feat::stone_stairs_up_i, 0));
}

TEST_F(level_change, a_failed_first_entry_leaves_the_level_unseen) {
    enter_first_level();
    // Out of a labyrinth onto a level never entered, whose file is damaged.
    write_file_bytes(dir.path + "Walker.02a", {3});
    you.depth = 1;
    EXPECT_THROW(load_level(feat::floor, llm_level_change, LEVEL_LABYRINTH, 0, BRANCH_DUNGEON), level_change_failure);
    // If the mark were set before the load succeeded, the level would count as seen, and once the
    // bad file was gone the next try would fail with a missing level.
    EXPECT_FALSE(levels_seen[1][0]);
    // Without the file the next try builds the level, as for any level not entered yet.
    std::filesystem::remove(dir.path + "Walker.02a");
    EXPECT_TRUE(load_level(feat::floor, llm_level_change, LEVEL_LABYRINTH, 0, BRANCH_DUNGEON));
    EXPECT_TRUE(levels_seen[1][0]);
}

TEST_F(level_change, a_restore_needs_the_level_saved_with_the_character) {
    load_level(feat::stone_stairs_down_i, llm_new_game, LEVEL_PORTAL_VAULT, -1, BRANCH_DUNGEON);
    // The save stores this time in the level file, and the rows below compare it with the
    // character's.
    you.elapsed_time = 40;
    save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON);
    struct row {
        const char* name;
        double game_time;
        bool remove_file;
        const char* message;
    };
    // A restore is stricter than a level change: character and level are saved together, so the
    // times must be equal. Against the file's 40, both 41 and 39 are refused.
    const row rows[] = {
        {"missing", 40, true, "The saved level is missing: "},
        {"older than the character", 41, false, "The saved level is from another game: "},
        {"newer than the character", 39, false, "The saved level is from another game: "},
    };
    const std::vector<unsigned char> saved = file_bytes(dir.path + "Walker.01a");
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from the good file, since the first one deletes it.
        write_file_bytes(dir.path + "Walker.01a", saved);
        if (r.remove_file)
            std::filesystem::remove(dir.path + "Walker.01a");
        const std::vector<std::string> names = dir.file_names();
        you.elapsed_time = r.game_time;
        ending_child restore([] { load_level(feat::stone_stairs_down_i, llm_restore, LEVEL_DUNGEON, 0, BRANCH_DUNGEON); });
        restore.type("\n");
        EXPECT_EQ(restore.exit_code(), 255);
        EXPECT_NE(restore.all_written().find(std::string(r.message) + dir.path + "Walker.01a"), std::string::npos)
            << restore.all_written();
        // The refused restore must neither create a file nor remove one.
        EXPECT_EQ(dir.file_names(), names);
        if (!r.remove_file) {
            EXPECT_EQ(file_bytes(dir.path + "Walker.01a"), saved);
        }
    }
}

TEST_F(level_change, a_player_restored_inside_rock_stands_on_the_nearest_free_cell) {
    load_level(feat::stone_stairs_down_i, llm_new_game, LEVEL_PORTAL_VAULT, -1, BRANCH_DUNGEON);
    // The position is saved and restored as it is, so only the restore itself can move the player
    // out of the rock.
    you.set_position(coord_def(16, 21));  // rock, four cells west of the drawn level
    save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON);
    reset_current_level();
    load_level(feat::stone_stairs_down_i, llm_restore, LEVEL_DUNGEON, 0, BRANCH_DUNGEON);
    // The drawn level begins at x 20, so the nearest free cell is in its first column or the one
    // beside it.
    EXPECT_LE(you.position().x, 21);  // at the drawn level's west edge
    EXPECT_EQ(current_level.feature_grid(you.position()), 67);
}

TEST_F(level_change, the_map_of_another_level_is_read_softly) {
    // No file at all: the answer is false, with no exception and no end of the program.
    EXPECT_FALSE(load_level_map(BRANCH_DUNGEON, 3));
    write_file_bytes(dir.path + "Walker.04a", {3});
    EXPECT_FALSE(load_level_map(BRANCH_DUNGEON, 3));
    // A header that is good, then tag 4 announcing 9 bytes of data where only 3 follow.
    write_file_bytes(dir.path + "Walker.04a", {3, 2, 0, 4, 0, 0, 0, 9, 1, 2, 3});
    EXPECT_FALSE(load_level_map(BRANCH_DUNGEON, 3));

    save_level(3, LEVEL_DUNGEON, BRANCH_DUNGEON);
    // Overwrites the features in memory, so the row checked below has to come from the file.
    current_level.feature_grid.init(dungeon_feature_type{1});
    EXPECT_TRUE(load_level_map(BRANCH_DUNGEON, 3));
    // The second drawn row, from its first cell, with the down staircase at (21, 21).
    EXPECT_EQ(read_level(20, 21, 3, 1), std::vector<std::string>{".>."});
}

// The arrival costs a step, half of one on a level nobody has stirred yet, less what stealth
// saves; a delay below 1 leaves the time of the last action alone.
TEST_F(level_change, the_arrival_costs_a_step_less_what_stealth_saves) {
    struct row {
        const char* name;
        int species;
        int dex;
        bool new_level;
        int time_taken;
    };
    // A human's step of 10 is halved to 5 on a new level. Dexterity 10 saves 3 of the 10 on a
    // level seen before, and dexterity 30 saves so much of the 5 that less than 1 is left and the
    // old 77 stays.
    const row rows[] = {
        {"a new level", SPECIES_HUMAN, 0, true, 5},
        {"a level seen before", SPECIES_HUMAN, 0, false, 10},
        {"a centaur", SPECIES_CENTAUR, 0, true, 7},
        {"some stealth", SPECIES_HUMAN, 10, false, 10 - 3},
        {"so quiet that no time passes", SPECIES_HUMAN, 30, true, 77},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Starts a fresh game for each row, since levels_seen, the files and the player would
        // otherwise carry over and the second new level would no longer be new.
        TearDown();
        SetUp();
        enter_first_level();
        if (!r.new_level) {
            // To arrive on a level seen before, the player first goes down and then takes the
            // stairs back up in the measured step.
            ASSERT_TRUE(take_stairs(feat::stone_stairs_down_i, 1));
            draw_level({"<"}, 60, 60);
        }
        you.species = r.species;
        you.dex = r.dex;
        // A value that none of the arrivals yields, so an untouched time can be told from a
        // computed one.
        you.time_taken = 77;
        // The result has to match the row as well: true for a level just built, false for one read
        // from its file.
        EXPECT_EQ(r.new_level ? take_stairs(feat::stone_stairs_down_i, 1) : take_stairs(feat::stone_stairs_up_i, 0),
                  r.new_level);
        EXPECT_EQ(you.time_taken, r.time_taken);
    }
}

}  // namespace
