// A whole game in which a mindless monster following the player down a corridor walks into a cloud of
// poison gas and dies in it, the kill going to the player who owns the cloud.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "../support/rock_level.h"
#include "names/feature_names.h"
#include "world/cloud.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// Rock everywhere but a straight corridor running east through the player's cell, from 4
// west of it to 12 east; every monster slot emptied, every cloud gone.
struct corridor {
    hex_pos player;

    explicit corridor(const coord_def& centre) : player(centre) {}

    coord_def at(int steps) const { return (player + hex_dir_east * steps).cell; }

    void build() const {
        fill_level_with_rock();
        for (int step = -4; step <= 12; ++step)
            current_level.feature_grid(at(step)) = static_cast<dungeon_feature_type>(feat::floor);
    }
};

TEST(monster_cloud_game, a_mindless_worm_following_the_player_dies_in_the_poison_gas_on_the_corridor) {
    game_session game(1);
    const corridor hall(you.grid_pos);
    hall.build();
    you.hp = you.hp_max = 500;
    for (int step = 1; step <= 4; ++step)
        place_cloud(CLOUD_POISON_GASES, hall.at(step).x, hall.at(step).y, 30, 0);
    // Only a mindless creature walks into poison gas it cannot take.
    monsters& worm = place_test_monster(0, MONS_WORM, hall.at(-1), BEH_SEEK);
    worm.flags = 0;
    worm.energy = 70;
    worm.foe = FOE_PLAYER;
    worm.max_hit_points = worm.hit_points = 3;
    const int kills_before = you.global_info.kills[0];

    coord_def last_cell = worm.pos();
    bool entered_the_gas = false;
    for (int turn = 0; turn < 14 && worm.type != -1; ++turn) {
        game.type(hex_distance(you.grid_pos, hall.at(12)) > 0 ? "l" : "s");
        if (worm.type == -1)
            break;
        last_cell = worm.pos();
        entered_the_gas = entered_the_gas || current_level.cloud_grid(last_cell) != NO_CLOUD;
    }
    EXPECT_TRUE(entered_the_gas) << game.screen();
    ASSERT_EQ(worm.type, -1) << "it died in the gas\n" << game.screen();
    EXPECT_NE(current_level.cloud_grid(last_cell), NO_CLOUD) << "its last cell lies in the gas";
    EXPECT_TRUE(printed_in_order({"The worm is engulfed in a cloud of poison!", "You kill the worm!"}))
        << game.screen();
    EXPECT_EQ(you.global_info.kills[0], kills_before + 1) << "the player's cloud makes the player's kill";
}

}  // namespace
