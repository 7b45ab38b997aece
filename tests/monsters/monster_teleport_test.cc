// The instant teleport: a free cell the monster can stand on, never the player's, and the grid
// kept with it.
#include <gtest/gtest.h>

#include "world/level_state.h"
#include "world/monster.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_teleport.h"
#include "world/player.h"
#include "../support/monster_level.h"

namespace {

class monster_teleport : public monster_level {};

TEST_F(monster_teleport, an_instant_teleport_moves_the_monster_and_its_grid_entry) {
    monsters& m = make(3, 0, you.grid_pos);  // standing under the player, as after an arrival
    for (int round = 0; round < 20; ++round) {
        const coord_def from = m.pos();
        teleport_monster(m, true, true);
        ASSERT_NE(m.pos(), from);
        EXPECT_NE(m.pos(), you.grid_pos);
        EXPECT_EQ(current_level.monster_grid(m.pos()), 3);
        EXPECT_EQ(current_level.monster_grid(from), NO_MONSTER);
        EXPECT_TRUE(monster_can_stand_on(m, current_level.feature_grid(m.pos())));
    }
}

TEST_F(monster_teleport, only_a_free_standing_cell_is_taken) {
    // Rock everywhere but two floor cells: one holds another monster, so the other is the one.
    clear_level(1);
    const coord_def start(30, 30), taken(40, 40), free_cell(80, 20);
    for (const coord_def& cell : {start, taken, free_cell})
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feat_floor);
    make(5, 0, taken);
    monsters& m = make(6, 0, start);
    teleport_monster(m, true, true);
    EXPECT_EQ(m.pos(), free_cell);
    EXPECT_EQ(current_level.monster_grid(free_cell), 6);
    EXPECT_EQ(current_level.monster_grid(taken), 5);
}

TEST_F(monster_teleport, with_no_room_or_not_at_once_the_monster_stays) {
    clear_level(1);
    const coord_def start(30, 30);
    current_level.feature_grid(start) = static_cast<dungeon_feature_type>(feat_floor);
    monsters& m = make(2, 0, start);
    teleport_monster(m, true, true);
    EXPECT_EQ(m.pos(), start);
    EXPECT_EQ(current_level.monster_grid(start), 2);
    clear_level(feat_floor);
    monsters& later = make(2, 0, start);
    teleport_monster(later, false, true);
    EXPECT_EQ(later.pos(), start);
}

}  // namespace
