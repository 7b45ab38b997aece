// A seeded game in which the player quivers a stack of darts while aiming, fires at a monster
// until it dies, walks over and picks the darts up again.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "names/skill_names.h"
#include "ui/message_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

constexpr int floor_feature = 67;
constexpr int rock_feature = 1;
constexpr unsigned open_start_seed = 1;
constexpr char ctrl_n = 14;

// The first direction with two free, seen cells ahead; the cell after them becomes rock so
// that a miss comes down beside the target.
const direction_key* lane_for_darts() {
    for (const direction_key& row : direction_keys) {
        bool clear = true;
        for (int n = 1; n <= 2; ++n) {
            const coord_def on = (hex_pos(you.grid_pos) + row.direction * n).cell;
            clear = clear && current_level.feature_grid(on) == floor_feature
                    && current_level.monster_grid(on) == NO_MONSTER && see_grid(on);
        }
        if (clear)
            return &row;
    }
    return nullptr;
}

item_record& carry_darts(int slot, int quantity, int plus) {
    item_record darts = make_item(ICLASS_MISSILE, MI_DART, {IFLAG_FULLY_KNOWN, plus});
    darts.quantity = static_cast<short>(quantity);
    return put_in_pack(slot, darts);
}

int darts_carried() {
    int total = 0;
    for (const item_record& item : you.inventory)
        if (item_record_in_use(item) && item.item_class == ICLASS_MISSILE && item.kind == MI_DART)
            total += item.quantity;
    return total;
}

TEST(missile_game, darts_quivered_fired_until_the_monster_dies_and_picked_up) {
    game_session game{open_start_seed};
    current_options.show_more_prompts = false;
    you.hp = you.hp_max = 500;
    you.skills[SKILL_DARTS] = 8;
    const direction_key* lane = lane_for_darts();
    ASSERT_NE(lane, nullptr) << game.screen();
    const coord_def target = (hex_pos(you.grid_pos) + lane->direction * 2).cell;
    current_level.feature_grid((hex_pos(you.grid_pos) + lane->direction * 3).cell) =
        static_cast<dungeon_feature_type>(rock_feature);
    monsters& fungus = place_test_monster(first_free_monster_slot(), MONS_FUNGUS, target, BEH_SEEK);
    fungus.hit_points = fungus.max_hit_points = 12;

    // The fire order starts at c: the three plain darts come first, the +1 stack after them.
    carry_darts(2, 3, 0);
    carry_darts(3, 12, 1);
    const int darts_before = darts_carried();
    reset_message_state();
    // The cursor walks two cells down the lane onto the fungus.
    const std::string aim = std::string(2, lane->key) + ".";
    game.type(std::string("f") + ctrl_n + aim);
    EXPECT_TRUE(printed_in_order({"Firing (^N/^P - change): c - 3 +0 darts",
                                  "Firing (^N/^P - change): d - 12 +1 darts"}))
        << game.screen();
    EXPECT_EQ(you.quiver, 3);
    EXPECT_EQ(you.inventory[3].quantity, 11);
    EXPECT_EQ(you.inventory[2].quantity, 3);

    // The quiver is tried first from now on, and f again fires at the fungus, the target kept.
    for (int shot = 0; shot < 12 && fungus.type == MONS_FUNGUS; ++shot)
        game.type("ff");
    EXPECT_NE(fungus.type, MONS_FUNGUS) << game.screen();
    EXPECT_EQ(you.inventory[2].quantity, 3);
    EXPECT_EQ(you.global_info.kills[0], 1);
    const int darts_after_fight = darts_carried();
    EXPECT_LT(darts_after_fight, darts_before);

    // Every dart that did not break lies on the target cell.
    int lying = 0;
    for (int i = current_level.item_grid(target); i != NO_ITEM; i = current_level.items[i].link)
        if (current_level.items[i].item_class == ICLASS_MISSILE && current_level.items[i].kind == MI_DART)
            lying += current_level.items[i].quantity;
    EXPECT_GT(lying, 0);

    // Two steps down the lane; a key typed after the kill may be flushed, so a few at most.
    for (int step = 0; step < 4 && you.grid_pos != target; ++step)
        game.type(std::string(1, lane->key));
    ASSERT_EQ(you.grid_pos, target) << game.screen();
    reset_message_state();
    game.type(",");
    if (was_printed("There are several objects here."))
        game.type("a");
    EXPECT_EQ(darts_carried(), darts_after_fight + lying) << game.screen();
}

}  // namespace
