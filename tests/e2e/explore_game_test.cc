// Whole games of auto-explore and interlevel travel: Ctrl-O explores the first level without a
// key per step, and Ctrl-G takes the player down two levels and back, staircase by staircase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/game_session.h"
#include "../support/temp_directory.h"
#include "../support/printed_messages.h"
#include "../support/undisturbed_travel.h"
#include "game/activity_queue.h"
#include "travel/level_identity.h"
#include "travel/stash_store.h"
#include "save/game/save_game.h"
#include "travel/travel_cache.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/player.h"
#include "world/run_state.h"

namespace {

constexpr const char* ctrl_g = "\x07";

class explore_game : public testing::Test {
protected:
    void SetUp() override { keep_travel_undisturbed(); }
    int explore_to_the_end(int most_presses) { return ::explore_to_the_end(host, most_presses); }
    // Staircases taken since the history was cleared.
    static long climbs() {
        const std::vector<std::string> said = printed_messages();
        return std::count_if(said.begin(), said.end(),
                             [](const std::string& m) { return m.find("You climb") != std::string::npos; });
    }
    static int seen_cells() {
        int n = 0;
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                n += map_memory_seen(x, y) ? 1 : 0;
        return n;
    }
    // A seed whose wanderers never stand in the way of the travel between the first levels.
    game_session game{4};
    headless_host& host = game.host;
};

TEST_F(explore_game, ctrl_o_explores_the_first_level_to_the_end) {
    const int seen_at_start = seen_cells();
    const int presses = explore_to_the_end(200);
    ASSERT_GT(presses, 0) << testing::PrintToString(printed_messages());
    EXPECT_TRUE(was_printed("Done exploring.")) << testing::PrintToString(printed_messages());
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
    EXPECT_GT(seen_cells(), seen_at_start * 3);
    // Nothing is left to explore: the next Ctrl-O is done at once.
    messages.history.clear();
    host.push_text("\x0f");  // Ctrl-O
    ASSERT_TRUE(run_until_still(10));
    EXPECT_TRUE(was_printed("Done exploring."));
}

// What exploring showed of the level is in the saved game's stash file and comes back.
TEST_F(explore_game, the_stashes_seen_come_back_with_the_saved_game) {
    ASSERT_GT(explore_to_the_end(200), 0);
    const level_stashes* seen = stash_tracker.find_level(current_level_id());
    ASSERT_NE(seen, nullptr);
    const int records = seen->size();
    EXPECT_GT(records, 0);
    save_game(false);
    restore_fixture_game(game.dir.path);
    const level_stashes* restored = stash_tracker.find_level(current_level_id());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->size(), records);
}

// Each level is explored first, so that travel knows its staircases.
TEST_F(explore_game, ctrl_g_goes_down_two_levels_and_back_staircase_by_staircase) {
    ASSERT_GT(explore_to_the_end(200), 0);
    host.push_text(std::string(ctrl_g) + ">");
    ASSERT_TRUE(run_until_still(5000));
    ASSERT_EQ(you.depth, 1) << testing::PrintToString(printed_messages());
    EXPECT_TRUE(printed_in_order({"Where to? (? - help) "}));
    messages.history.clear();
    ASSERT_GT(explore_to_the_end(200), 0);
    messages.history.clear();
    host.push_text(std::string(ctrl_g) + "D1\r");
    ASSERT_TRUE(run_until_still(5000));
    ASSERT_EQ(you.depth, 0) << testing::PrintToString(printed_messages());

    messages.history.clear();
    host.push_text(std::string(ctrl_g) + "D3\r");
    ASSERT_TRUE(run_until_still(10000));
    EXPECT_EQ(you.depth, 2) << testing::PrintToString(printed_messages());
    EXPECT_TRUE(was_printed("What level of the Dungeon? (default 1, ? - help) "))
        << testing::PrintToString(printed_messages());
    EXPECT_FALSE(was_printed("Sorry, I don't know how to get there."));
    EXPECT_EQ(climbs(), 2);

    messages.history.clear();
    host.push_text(std::string(ctrl_g) + "D1\r");
    ASSERT_TRUE(run_until_still(10000));
    EXPECT_EQ(you.depth, 0) << testing::PrintToString(printed_messages());
    EXPECT_EQ(climbs(), 2);
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);

    // Asking for the level the player is on goes nowhere.
    messages.history.clear();
    host.push_text(std::string(ctrl_g) + "D1\r");
    run_until_still(10);
    EXPECT_TRUE(was_printed("You're already here!"));
}

// A saved game whose travel cache was cut short comes back with a warning and the records
// read whole; interlevel travel then finds its way between the levels again.
TEST_F(explore_game, a_resumed_game_with_a_damaged_travel_cache_travels_between_levels) {
    ASSERT_GT(explore_to_the_end(200), 0);
    host.push_text(std::string(ctrl_g) + ">");
    ASSERT_TRUE(run_until_still(5000));
    ASSERT_EQ(you.depth, 1) << testing::PrintToString(printed_messages());
    ASSERT_GT(explore_to_the_end(200), 0);
    save_game(false);
    const std::string cache = game.dir.path + "saves/Tester.tc";
    const std::vector<unsigned char> whole = file_bytes(cache);
    ASSERT_GT(whole.size(), 110u);
    // Cut inside the last level's record: the ten waypoints take the last 100 bytes.
    write_file_bytes(cache, std::vector<unsigned char>(whole.begin(), whole.end() - 101));

    restore_fixture_game(game.dir.path);
    keep_travel_undisturbed();
    EXPECT_TRUE(was_printed("Your travel records could not all be read; those read whole are kept."));
    EXPECT_EQ(travel_cache.levels().size(), 1u);
    messages.history.clear();
    host.push_text(std::string(ctrl_g) + "D1\r");
    ASSERT_TRUE(run_until_still(5000));
    EXPECT_EQ(you.depth, 0) << testing::PrintToString(printed_messages());
    messages.history.clear();
    host.push_text(std::string(ctrl_g) + "D2\r");
    ASSERT_TRUE(run_until_still(5000));
    EXPECT_EQ(you.depth, 1) << testing::PrintToString(printed_messages());
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
}

}  // namespace
