// A whole game in the Abyss: entered by its portal, the ground shifts back to the middle when
// the player walks towards an edge.
#include <gtest/gtest.h>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "core/hex_geometry.h"
#include "core/place.h"
#include "player/square_move.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int abyss_portal = 96;
constexpr int floor_feature = 67;
const coord_def anchor(45, 35);

TEST(abyss_game, walking_to_the_edge_shifts_the_ground_and_its_monsters_to_the_middle) {
    game_session game(1);
    you.hp = you.hp_max = 30000;
    current_level.feature_grid(you.position()) = static_cast<dungeon_feature_type>(abyss_portal);
    game.type(">");
    game.finish_activities();
    ASSERT_EQ(you.level_type, LEVEL_ABYSS) << game.screen();
    EXPECT_TRUE(was_printed("You enter the Abyss!"));

    // Near the west edge, with the cell ahead and a marked cell behind clear.
    const coord_def start(16, 40);
    const hex_pos ahead = hex_pos(start) + hex_vec(-1, 0, 1);
    const hex_pos behind = hex_pos(start) + hex_vec(1, 0, -1);
    for (const coord_def cell : {start, ahead.cell, behind.cell}) {
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(floor_feature);
        if (current_level.monster_grid(cell) != NO_MONSTER)
            current_level.mons[current_level.monster_grid(cell)] = monsters();
        current_level.monster_grid(cell) = NO_MONSTER;
    }
    player_set_square_xy(start.x, start.y);

    game.type("h");
    EXPECT_EQ(you.position(), anchor) << game.screen();
    EXPECT_EQ(you.level_type, LEVEL_ABYSS);
    // The cell the player came from moved with the player.
    const coord_def behind_now = (hex_pos(anchor) + hex_vec(2, 0, -2)).cell;
    EXPECT_EQ(current_level.feature_grid(behind_now), static_cast<dungeon_feature_type>(floor_feature));
    // Every monster stands where the grid says.
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        const monsters& m = current_level.mons[i];
        if (m.is_alive()) {
            EXPECT_EQ(current_level.monster_grid(m.position()), i);
        }
    }

    // Further steps in the middle shift nothing.
    const coord_def middle = you.position();
    game.type("l");
    EXPECT_NE(you.position(), anchor);
    EXPECT_LE(hex_distance(you.position(), middle), 1);
}

}  // namespace
