// A seeded game in which a caster swaps places with a goblin and conjures a flame on a cell
// it picks with the targeting cursor.
#include <gtest/gtest.h>

#include <string>

#include "../support/clear_line_cell.h"
#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "../support/seeded_caster.h"
#include "world/cloud.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

constexpr int swap = 7;
constexpr int conjure_flame = 13;
// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 3;

class spells_on_monsters_game : public testing::Test {
protected:
    game_session game{open_start_seed};

    void SetUp() override {
        ASSERT_TRUE(make_seeded_caster({SKILL_TRANSLOCATIONS, SKILL_CONJURATIONS, SKILL_FIRE_MAGIC},
                                       {swap, conjure_flame}, 40));
    }
};

TEST_F(spells_on_monsters_game, a_caster_swaps_places_with_a_goblin) {
    const direction_key* key = clear_line_key(1);
    ASSERT_NE(key, nullptr) << game.screen();
    const coord_def start = you.grid_pos;
    const coord_def beside = (hex_pos(start) + key->direction).cell;
    monsters& goblin = place_test_monster(first_free_monster_slot(), MONS_GOBLIN, beside, BEH_SLEEP);
    game.type(std::string("Za") + key->key);
    EXPECT_TRUE(was_printed("Which direction? [ESC to cancel]")) << game.screen();
    EXPECT_EQ(you.grid_pos, beside) << game.screen();
    EXPECT_EQ(coord_def(goblin.x, goblin.y), start);
    EXPECT_LT(you.magic_points, 40);
}

TEST_F(spells_on_monsters_game, a_caster_conjures_a_flame_where_the_cursor_stops) {
    const direction_key* key = clear_line_key(2);
    ASSERT_NE(key, nullptr) << game.screen();
    const coord_def cell = (hex_pos(you.grid_pos) + key->direction * 2).cell;
    // The cursor first lands on the player's own cell, which is refused, then moves two steps.
    game.type(std::string("Zb.") + key->key + key->key + ".");
    EXPECT_TRUE(was_printed("You can't place the cloud here!")) << game.screen();
    EXPECT_TRUE(printed_starting_with("You cast a flaming cloud spell! But where?"));
    EXPECT_TRUE(printed_starting_with("Where would you like to place the cloud?"));
    const int cloud = current_level.cloud_grid(cell);
    ASSERT_NE(cloud, NO_CLOUD) << game.screen();
    EXPECT_EQ(current_level.cloud_table[cloud].type, CLOUD_FLAME);
    EXPECT_EQ(current_level.cloud_table[cloud].owner, 0);
    EXPECT_LT(you.magic_points, 40);
}

}  // namespace
