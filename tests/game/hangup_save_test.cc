// A game whose terminal hangs up, or that gets the stop signal, finishes what it is doing, is
// saved at the main loop's next command read as the save command saves it, and comes back as
// it stood there.
#include "game/hangup_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "game/activity_queue.h"
#include "game/input_cycle.h"
#include "platform/hangup_state.h"
#include "save/commit_kill.h"
#include "world/level_state.h"
#include "world/player.h"

namespace fs = std::filesystem;

namespace {

constexpr int stairs_down = 82;

// The place, time and health of the game, with a digest of the level's grid: what a resumed
// game must show as it stood at the command read.
std::string game_moment() {
    std::size_t grid = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            grid = grid * 31 + static_cast<std::size_t>(current_level.feature_grid[x][y]);
    std::ostringstream text;
    text << "depth " << you.depth << " at " << you.grid_pos.x << "," << you.grid_pos.y << " turn " << you.num_turns
         << " time " << you.elapsed_time << " hp " << you.hp << " grid " << grid;
    return text.str();
}

// The files a cut commit leaves for the next start: temporaries and the commit record.
std::string leftovers(const std::string& dir) {
    static const std::regex temporary(R"(.*\.[A-Za-z0-9]+\.[A-Za-z0-9]{6}|.*\.commit)");
    std::string found;
    for (const auto& entry : fs::directory_iterator(dir + "saves"))
        if (std::regex_match(entry.path().filename().string(), temporary))
            found += entry.path().filename().string() + " ";
    return found;
}

// The main loop for good: only the end of the program ends it. A read that finds no key and
// no hang-up means the game waits on a player who is gone: 3.
[[noreturn]] void play_on(game_session& game, hangup_cause hangs_up_when_asked) {
    game.host.refill = [hangs_up_when_asked] {
        if (hangs_up_when_asked == hangup_cause::none)
            _exit(3);
        record_hangup(hangs_up_when_asked);
    };
    for (;;)
        run_one_cycle();
}

// A new run of the program on the saved game, in a child so that the game under test stays
// as it was: the moment it shows, or why there is none.
std::string resumed_moment(const std::string& dir) {
    ending_child child(
        [&] {
            restore_fixture_game(dir);
            std::fputs(game_moment().c_str(), stderr);
            _exit(0);
        },
        false);
    const int code = child.exit_code();
    return code == 0 ? child.all_written() : "no resume: " + std::to_string(code) + child.all_written();
}

struct hangup_case {
    const char* when;
    std::string keys;  // typed before the game finds the terminal gone
    hangup_cause cause;
};

// The moment saved is the one before the keys: none of the waits they open acts on the game.
TEST(hangup_save, the_next_command_read_saves_the_game_as_it_stood_and_says_why) {
    const hangup_case cases[] = {
        {"at the command read", "", hangup_cause::terminal_closed},
        {"at the command read, by the stop signal", "", hangup_cause::stop_signal},
        {"in the inventory menu", "i", hangup_cause::terminal_closed},
        {"at the question of quitting", "Qye", hangup_cause::terminal_closed},
        {"in the look's targeting", "x", hangup_cause::stop_signal},
    };
    for (const hangup_case& c : cases) {
        SCOPED_TRACE(c.when);
        game_session game;
        const std::string before = game_moment();
        ending_child child(
            [&] {
                game.host.push_text(c.keys);
                play_on(game, c.cause);
            },
            false);
        EXPECT_EQ(child.exit_code(), 0);
        EXPECT_EQ(child.all_written(), std::string(hangup_farewell(c.cause)) + "\n");
        EXPECT_EQ(leftovers(game.dir.path), "");
        EXPECT_EQ(resumed_moment(game.dir.path), before);
    }
}

TEST(hangup_save, a_rest_stops_as_a_key_press_stops_it_and_the_game_is_saved_there) {
    game_session game;
    game.type("5");
    for (int turn = 0; turn < 3; ++turn)
        run_one_cycle();
    ASSERT_TRUE(activity_in_progress());
    const std::string resting = game_moment();
    ending_child child(
        [&] {
            record_hangup(hangup_cause::terminal_closed);
            play_on(game, hangup_cause::none);
        },
        false);
    EXPECT_EQ(child.exit_code(), 0);
    EXPECT_EQ(resumed_moment(game.dir.path), resting);
}

// Once the end is decided the end is finished: no save of a game that has ended.
TEST(hangup_save, after_the_end_is_decided_the_end_is_finished_and_nothing_is_saved) {
    game_session game;
    ending_child child(
        [&] {
            current_options.show_more_prompts = true;
            game.host.push_text("Qyes\r");
            play_on(game, hangup_cause::terminal_closed);
        },
        false);
    EXPECT_EQ(child.exit_code(), 0);
    EXPECT_EQ(child.all_written().find("saved"), std::string::npos) << child.all_written();
    EXPECT_FALSE(fs::exists(game.dir.path + "saves/Tester.sav"));
}

// The hang-up comes after each step of the commit of a change of level, as the failpoint raises
// it: the commit goes on, and the game is saved on the new level at the command read after it.
TEST(hangup_save, a_hang_up_at_each_step_of_a_level_change_resumes_on_the_new_level_whole) {
    game_session game;
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(stairs_down);
    const std::string saves = game.dir.path + "saves";
    const std::string kept = game.dir.path + "kept";
    fs::copy(saves, kept, fs::copy_options::recursive);
    const auto change_level = [&](const std::string& hangup_at) {
        fs::remove_all(saves);
        fs::copy(kept, saves, fs::copy_options::recursive);
        ending_child child(
            [&] {
                if (!hangup_at.empty())
                    setenv("QUARN_TEST_HANGUP_AT_COMMIT", hangup_at.c_str(), 1);
                arm_commit_kill_from_environment();
                game.host.push_text(">");
                play_on(game, hangup_at.empty() ? hangup_cause::terminal_closed : hangup_cause::none);
            },
            false);
        return child.exit_code();
    };

    ASSERT_EQ(change_level(""), 0);
    const std::string arrived = resumed_moment(game.dir.path);
    ASSERT_NE(arrived.find("depth 1 "), std::string::npos) << arrived;
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE("a hang-up after step " + std::to_string(step));
        const int code = change_level("1:" + std::to_string(step));
        if (code == 3)  // the commit has no such step: no hang-up came
            break;
        ASSERT_EQ(code, 0);
        EXPECT_EQ(leftovers(game.dir.path), "");
        EXPECT_EQ(resumed_moment(game.dir.path), arrived);
    }
    // The files, the record, the renames, the sync and the record's removal.
    EXPECT_GT(step - 1, 5);
}

}  // namespace
