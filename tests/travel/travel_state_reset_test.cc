/*
 * Fills the run state and the stash store, calls reset_travel_state and checks what outlives it.
 */
#include "travel/travel_state_reset.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "world/level_state.h"
#include "core/place.h"
#include "world/player.h"
#include "world/run_state.h"
#include "travel/stash_store.h"

namespace {

class travel_state_reset : public clean_globals {
protected:
    // A shop record on a level of each kind.
    static void note_shops_everywhere() {
        // current_level() is called for its side effect: it makes a record for the level that you
        // describes at that moment. The type has to be set before each call and goes back to the
        // dungeon afterwards.
        for (int type : {LEVEL_DUNGEON, LEVEL_PANDEMONIUM, LEVEL_PORTAL_VAULT}) {
            you.level_type = type;
            stash_tracker.current_level();
        }
        you.level_type = LEVEL_DUNGEON;
    }
    // Branch and depth are the same in each lookup, so the level type alone tells the records
    // apart.
    static bool has_level(int type) { return stash_tracker.find_level(level_id(BRANCH_DUNGEON, 1, type)) != nullptr; }
};

TEST_F(travel_state_reset, the_run_mode_stays_and_the_rest_of_the_run_goes) {
    you.auto_move.set_run_mode(RMODE_INTERLEVEL);
    you.auto_move.destination = coord_def(30, 40);
    you.auto_move.direction = hex_dir_east;
    you.auto_move.start_hp = 12;
    you.travel_x = 30;
    you.travel_y = 40;
    reset_travel_state(false);
    EXPECT_EQ(you.auto_move.mode(), RMODE_INTERLEVEL);
    EXPECT_EQ(you.auto_move.destination, coord_def(0, 0));
    EXPECT_EQ(you.auto_move.direction, hex_zero);
    EXPECT_EQ(you.auto_move.start_hp, 0);
    EXPECT_EQ(you.travel_x, 0);
    EXPECT_EQ(you.travel_y, 0);
}

// Pandemonium and portal vaults are built anew on every visit; what was seen there goes.
TEST_F(travel_state_reset, the_stashes_of_levels_never_seen_twice_go_when_asked) {
    note_shops_everywhere();
    // The call with false is the control. The Pandemonium record survives it, so its later absence
    // is due to the true flag.
    reset_travel_state(false);
    EXPECT_TRUE(has_level(LEVEL_PANDEMONIUM));
    reset_travel_state(true);
    EXPECT_TRUE(has_level(LEVEL_DUNGEON));
    EXPECT_FALSE(has_level(LEVEL_PANDEMONIUM));
    EXPECT_FALSE(has_level(LEVEL_PORTAL_VAULT));
}

}  // namespace
