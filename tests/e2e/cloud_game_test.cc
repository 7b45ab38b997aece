// A whole game with a cloud of poison gas in a corridor: the player steps in, is engulfed and
// hurt, and the cloud ages away.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int floor_feature = 67;

bool walkable(const coord_def& cell) {
    return current_level.feature_grid(cell) == floor_feature && current_level.monster_grid(cell) == NO_MONSTER;
}

// A cell of a corridor: floor with at most two floor cells round it.
bool in_a_corridor(const coord_def& cell) {
    int open = 0;
    for (const direction_key& row : direction_keys)
        open += current_level.feature_grid((hex_pos(cell) + row.direction).cell) == floor_feature;
    return open <= 2;
}

// The key of a step from the player into a corridor cell, or null.
const direction_key* key_into_a_corridor() {
    for (const direction_key& row : direction_keys) {
        const coord_def cell = (hex_pos(you.grid_pos) + row.direction).cell;
        if (walkable(cell) && in_a_corridor(cell))
            return &row;
    }
    return nullptr;
}

}  // namespace

TEST(cloud_game, poison_gas_in_a_corridor_engulfs_the_player_who_steps_in_and_ages_away) {
    game_session game;
    you.hp = you.hp_max = 60;
    const direction_key* step = key_into_a_corridor();
    ASSERT_NE(step, nullptr) << game.screen();
    const coord_def corridor = (hex_pos(you.grid_pos) + step->direction).cell;
    const int clouds_before = current_level.cloud_count;
    ASSERT_TRUE(place_cloud(CLOUD_POISON_GASES, corridor.x, corridor.y, 8, 2));

    game.type(std::string(1, step->key));
    ASSERT_EQ(you.grid_pos, corridor) << game.screen();
    EXPECT_TRUE(was_printed("You are engulfed in poison gas!"));
    EXPECT_NE(game.screen().find("You are engulfed in poison gas!"), std::string::npos) << game.screen();

    // Waiting in the gas hurts; the player starts at full health, so any loss is the gas's.
    // The turn's poison tick can take a poison of 1 straight back, so it is watched throughout.
    bool hurt = you.hp < you.hp_max;
    bool poisoned = you.duration[DURATION_POISONED] > 0;
    int turns = 1;
    while (current_level.cloud_grid(corridor) != NO_CLOUD && turns < 20) {
        game.type("s");
        hurt = hurt || you.hp < you.hp_max;
        poisoned = poisoned || you.duration[DURATION_POISONED] > 0;
        ++turns;
    }
    EXPECT_TRUE(hurt);
    EXPECT_TRUE(poisoned);
    // Eight turns of life at ten units a turn: gone on the eighth world turn.
    EXPECT_EQ(turns, 8);
    EXPECT_EQ(current_level.cloud_grid(corridor), NO_CLOUD);
    EXPECT_EQ(current_level.cloud_count, clouds_before);
}
