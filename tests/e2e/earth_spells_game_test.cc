// A seeded game in which a caster digs through a wall with Lee's Rapid Deconstruction and
// walks through a thin wall by Passwall.
#include <gtest/gtest.h>

#include <string>

#include "../support/clear_line_cell.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "../support/seeded_caster.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int passwall = 169;
constexpr int fragmentation = 193;
constexpr int rock_wall = 1;
constexpr int floor_feature = 67;
// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;

class earth_spells_game : public testing::Test {
protected:
    game_session game{open_start_seed};

    void SetUp() override {
        ASSERT_TRUE(make_seeded_caster({SKILL_EARTH_MAGIC, SKILL_TRANSMIGRATION}, {passwall, fragmentation}, 60));
    }
    static void set_feature(const coord_def& cell, int feature) {
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature);
    }
};

TEST_F(earth_spells_game, a_caster_blasts_a_wall_away) {
    const direction_key* key = clear_line_key(2);
    ASSERT_NE(key, nullptr) << game.screen();
    const coord_def wall = (hex_pos(you.grid_pos) + key->direction).cell;
    set_feature(wall, rock_wall);
    // A rock wall falls to one blast in three; the seed decides which cast brings it down.
    for (int cast = 0; cast < 30 && current_level.feature_grid(wall) == rock_wall; ++cast) {
        you.magic_points = 60;
        game.type(std::string("Zb") + key->key + ".    ");
    }
    EXPECT_TRUE(was_printed("The wall explodes!")) << game.screen();
    EXPECT_EQ(current_level.feature_grid(wall), floor_feature) << game.screen();
    EXPECT_LT(you.magic_points, 60);
}

TEST_F(earth_spells_game, a_caster_passes_through_a_thin_wall) {
    const direction_key* key = clear_line_key(2);
    ASSERT_NE(key, nullptr) << game.screen();
    const coord_def start = you.grid_pos;
    const coord_def wall = (hex_pos(start) + key->direction).cell;
    const coord_def beyond = (hex_pos(start) + key->direction * 2).cell;
    set_feature(wall, rock_wall);
    game.type(std::string("Za") + key->key + " ");
    game.finish_activities();
    EXPECT_TRUE(was_printed("Which direction? [ESC to cancel]")) << game.screen();
    EXPECT_TRUE(was_printed("You finish merging with the rock.")) << game.screen();
    EXPECT_EQ(you.grid_pos, beyond) << game.screen();
    EXPECT_EQ(current_level.feature_grid(wall), rock_wall);
    EXPECT_GT(you.hp, 0);
}

}  // namespace
