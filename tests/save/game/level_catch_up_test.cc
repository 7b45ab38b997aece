/*
 * Checks what happens to a level's monsters and clouds for the time the player was away. The time
 * passed to catch_up_level is in tenths of a turn, and monsters heal and move only from one whole
 * turn on, while clouds go even before that. The tests place wandering monsters with a target
 * cell, call it once and compare positions by hex distance.
 */
#include "save/game/level_catch_up.h"

#include <gtest/gtest.h>

#include "../../support/monster_level.h"
#include "../../support/item_builder.h"
#include "core/hex_geometry.h"
#include "items/item_kinds.h"
#include "world/monster_type_ids.h"

namespace {

class level_catch_up : public monster_level {
protected:
    // One hit point leaves room for healing to show. Callers that want another behaviour change it
    // on the returned reference.
    static monsters& wanderer(int slot, coord_def cell, int speed, coord_def target) {
        monsters& m = make(slot, MONS_ORC_WARRIOR, cell);
        m.speed = speed;
        m.behaviour = BEH_WANDER;
        m.hit_points = 1;
        m.target_x = static_cast<unsigned char>(target.x);
        m.target_y = static_cast<unsigned char>(target.y);
        return m;
    }

    // A bow in the weapon slot and arrows in the missile slot, from the level items at index.
    static void arm_with_bow(monsters& m, int index) {
        // Takes the two level items at index and index + 1, so monsters armed in the same test
        // need indexes at least 2 apart.
        current_level.items[index] = make_item(ICLASS_WEAPON, WPN_BOW);
        current_level.items[index + 1] = make_item(ICLASS_MISSILE, MI_ARROW);
        m.inventory[MSLOT_WEAPON] = static_cast<short>(index);
        m.inventory[MSLOT_MISSILE] = static_cast<short>(index + 1);
    }
};

TEST_F(level_catch_up, under_a_turn_away_nobody_heals_or_walks_but_the_clouds_go) {
    monsters& m = wanderer(0, coord_def(40, 40), 10, coord_def(80, 40));
    current_level.cloud_table[0] = cloud_record{41, 40, 5, 100, 0};
    current_level.cloud_grid[41][40] = 0;
    current_level.cloud_count = 1;
    // 9.5 is just under the 10 that make a turn.
    catch_up_level(9.5);
    EXPECT_EQ(m.hit_points, 1);
    EXPECT_EQ(m.position(), coord_def(40, 40));
    EXPECT_EQ(current_level.cloud_count, 0);
    EXPECT_EQ(current_level.cloud_grid[41][40], NO_CLOUD);
}

TEST_F(level_catch_up, monsters_heal_and_walk_toward_their_target_at_most_fifty_cells) {
    monsters& quick = wanderer(0, coord_def(20, 20), 10, coord_def(30, 20));
    monsters& slow = wanderer(1, coord_def(20, 60), 5, coord_def(100, 60));
    monsters& sleeper = wanderer(2, coord_def(20, 90), 10, coord_def(30, 90));
    sleeper.behaviour = BEH_SLEEP;
    monsters& arrived = wanderer(3, coord_def(20, 100), 10, coord_def(30, 100));
    arrived.flags |= MF_JUST_SUMMONED;
    catch_up_level(2000);  // 200 turns

    // 200 turns heal 20 points, one for every ten turns, but never past the maximum.
    EXPECT_EQ(quick.hit_points, std::min(1 + 20, quick.max_hit_points));
    EXPECT_LE(hex_distance(quick.position(), coord_def(30, 20)), 1);
    const int walked = hex_distance(slow.position(), coord_def(20, 60));
    // The target is 80 cells off, so it is the limit of fifty that stops this monster; one cell
    // either way is allowed for.
    EXPECT_GE(walked, 49);
    EXPECT_LE(walked, 51);
    // The grid holds the slot number, so the move must write 1 in the new cell and empty the old
    // one.
    EXPECT_EQ(current_level.monster_grid(slow.position()), 1);
    EXPECT_EQ(current_level.monster_grid[20][60], NO_MONSTER);
    EXPECT_EQ(sleeper.position(), coord_def(20, 90));
    EXPECT_EQ(arrived.position(), coord_def(20, 100));
    // A monster just summoned is passed over altogether: it neither walks nor heals.
    EXPECT_EQ(arrived.hit_points, 1);
}

TEST_F(level_catch_up, archers_keep_their_distance_instead_of_walking_up) {
    monsters& far = wanderer(0, coord_def(40, 40), 10, coord_def(80, 40));
    arm_with_bow(far, 0);
    // Starts one cell from its target, too near for an archer, so it turns to flight, whereas the
    // one 40 cells away stays about where it is.
    monsters& close = wanderer(1, coord_def(70, 80), 10, coord_def(71, 80));
    arm_with_bow(close, 2);
    catch_up_level(2000);
    EXPECT_LE(hex_distance(far.position(), coord_def(40, 40)), 1);
    EXPECT_EQ(close.behaviour, BEH_FLEE);
    EXPECT_GT(hex_distance(close.position(), coord_def(71, 80)), 40);
}

}  // namespace
