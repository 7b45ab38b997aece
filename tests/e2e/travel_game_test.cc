// A whole game teaching the travel cache: down and back up learns both staircases, and the
// waypoint dialogue of Ctrl-W, whose waypoints survive a save and restore.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "travel/travel_cache.h"
#include "travel/waypoints.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int stairs_down = 82;
constexpr const char* ctrl_w = "\x17";

// The session is a member, so the game is already running when SetUp reads the player's position.
// Each test gets a new session.
class travel_game : public testing::Test {
protected:
    void SetUp() override {
        start = you.position();
        // Puts a down staircase under the player, so ">" works without a walk to find one.
        current_level.feature_grid(start) = static_cast<dungeon_feature_type>(stairs_down);
        for (monsters& m : current_level.mons)
            m = monsters();
        // The grid is emptied along with the monster list; otherwise cells would still name slots
        // that no longer hold a monster.
        current_level.monster_grid.init(NO_MONSTER);
    }
    // A key may start something that lasts several turns. Finishing it here lets the tests read
    // depth and position straight after the call.
    void take(const char* key) {
        game.type(key);
        game.finish_activities();
    }
    // Depth in a level_id counts from 1, while you.depth counts from 0: dungeon(1) is the level
    // where you.depth is 0, and dungeon(2) the one where it is 1.
    static level_id dungeon(int depth) { return level_id(BRANCH_DUNGEON, depth, LEVEL_DUNGEON); }

    game_session game;
    coord_def start;
};

// The way back up may end on another down staircase of the first level: the up staircase
// learns where it really led, and that staircase the guess of the way down.
TEST_F(travel_game, down_and_back_up_the_cache_knows_both_staircases) {
    take(">");
    ASSERT_EQ(you.depth, 1);
    const coord_def arrival = you.position();
    take("<");
    ASSERT_EQ(you.depth, 0);
    const coord_def back = you.position();
    level_travel_info* first = travel_cache.find_level_info(dungeon(1));
    level_travel_info* second = travel_cache.find_level_info(dungeon(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const stair_info* down = first->get_stair(start);
    const stair_info* up = second->get_stair(arrival);
    ASSERT_NE(down, nullptr);
    ASSERT_NE(up, nullptr);
    // Both ends of the trip have been walked, so each record must hold the exact cell reached and
    // no longer be marked as a guess.
    EXPECT_EQ(down->destination, level_pos(dungeon(2), arrival));
    EXPECT_FALSE(down->guessed);
    EXPECT_EQ(up->destination, level_pos(dungeon(1), back));
    EXPECT_FALSE(up->guessed);
    const stair_info* returned = first->get_stair(back);
    ASSERT_NE(returned, nullptr);
    // Only the level is compared. When the way back ended on a staircase other than the first, the
    // cell it leads to has not been confirmed by walking it.
    EXPECT_EQ(returned->destination.id, dungeon(2));
    EXPECT_TRUE(current_stair_is_known(start));
    // The distances form a square table with one entry for each ordered pair of stairs: 3 known
    // stairs need 9 entries.
    EXPECT_EQ(first->stair_distances.size(), first->stairs.size() * first->stairs.size());
}

// Each dialogue is typed whole: the command waits for its key.
TEST_F(travel_game, ctrl_w_sets_lists_and_deletes_waypoints) {
    game.type(std::string(ctrl_w) + "3");
    EXPECT_TRUE(was_printed("Assign waypoint to what number? (0-9) "));
    EXPECT_EQ(travel_cache.waypoints[3], level_pos(dungeon(1), you.position()));
    EXPECT_EQ(waypoint_at(you.position().x, you.position().y), '3');

    messages.history.clear();
    // The "d" switches the dialogue to deleting, and 5 is a number with no waypoint. The command
    // therefore ends without a change, and waypoint 3 is still counted below.
    game.type(std::string(ctrl_w) + "d5");
    EXPECT_TRUE(was_printed("Existing waypoints:"));
    // The level name is padded to 8 characters, so "D:1" is followed by five spaces.
    EXPECT_TRUE(was_printed("(3) D:1     "));  // "(%d) %-8s"
    EXPECT_TRUE(was_printed("Assign waypoint to what number? (0-9, D - delete waypoint) "));
    EXPECT_TRUE(was_printed("Delete which waypoint? (* - delete all, Esc - exit) "));
    EXPECT_TRUE(was_printed("Okay, then.")) << testing::PrintToString(printed_messages());
    EXPECT_EQ(waypoint_count(), 1);

    game.type(std::string(ctrl_w) + "d*");
    EXPECT_TRUE(was_printed("All waypoints deleted. Have a nice day!"));
    EXPECT_EQ(waypoint_count(), 0);
    // waypoint_at gives the digit as a character, '3' above, and 0 where there is no waypoint.
    EXPECT_EQ(waypoint_at(you.position().x, you.position().y), 0);
}

TEST_F(travel_game, no_waypoint_on_a_special_level) {
    // The level type is changed only while the key is handled and put back before the checks, so
    // the rest of the session sees an ordinary dungeon level.
    you.level_type = LEVEL_LABYRINTH;
    game.type(ctrl_w);
    you.level_type = LEVEL_DUNGEON;
    EXPECT_TRUE(was_printed("Sorry, you can't set a waypoint here."));
    EXPECT_EQ(waypoint_count(), 0);
}

TEST_F(travel_game, a_waypoint_survives_a_save_and_restore) {
    game.type(std::string(ctrl_w) + "7");
    // A copy, not a reference, so the restored entry is compared with the value from before the
    // save. The check that it is valid keeps two unset entries from passing as equal.
    const level_pos set = travel_cache.waypoints[7];
    ASSERT_TRUE(set.is_valid());
    save_game(false);
    restore_fixture_game(game.dir.path);
    EXPECT_EQ(travel_cache.waypoints[7], set);
    EXPECT_EQ(waypoint_at(set.pos.x, set.pos.y), '7');
}

}  // namespace
