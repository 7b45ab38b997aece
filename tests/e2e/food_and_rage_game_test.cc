// A whole game of the hunter's round: a kill, its corpse butchered and a chunk eaten, a rest
// broken by a monster coming into view, and a berserk rage from a potion.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "names/activity_kinds.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

// A seed whose first level starts in the open, with floor three steps away in view, and whose
// goblin dies where it was placed and leaves its corpse.
constexpr unsigned open_start_seed = 5;
constexpr int hungry = 4;

char key_towards(const coord_def& cell) {
    for (const direction_key& row : direction_keys)
        if ((hex_pos(you.grid_pos) + row.direction).cell == cell)
            return row.key;
    return 0;
}

// The first item of class and kind on the cell, or NO_ITEM.
int item_on(const coord_def& cell, int item_class, int kind) {
    for (int i = current_level.item_grid(cell); i != NO_ITEM; i = current_level.items[i].link)
        if (current_level.items[i].item_class == item_class && current_level.items[i].kind == kind)
            return i;
    return NO_ITEM;
}

}  // namespace

TEST(food_and_rage_game, a_kill_is_butchered_eaten_rested_on_and_ends_in_a_rage) {
    game_session game(open_start_seed);
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_DAGGER, {.flags = IFLAG_FULLY_KNOWN}));
    you.equipment[EQ_WEAPON] = 0;

    // The kill: a goblin beside the player, struck until it dies, leaving its corpse.
    const coord_def beside = free_cell_at(1);
    ASSERT_NE(beside, you.grid_pos);
    monsters& goblin = place_test_monster(first_free_monster_slot(), MONS_GOBLIN, beside, BEH_SEEK);
    goblin.foe = FOE_PLAYER;
    for (int i = 0; i < 40 && goblin.type == MONS_GOBLIN; ++i)
        game.type(std::string(1, key_towards(beside)));
    ASSERT_EQ(goblin.type, -1) << game.screen();
    ASSERT_NE(item_on(beside, ICLASS_CORPSE, 0), NO_ITEM) << "the seed left no corpse";

    // The butchering: onto the corpse, the question answered, the activity run to its end.
    game.type(std::string(1, key_towards(beside)));
    ASSERT_EQ(you.grid_pos, beside);
    game.type("Dy");
    EXPECT_TRUE(printed_starting_with("Butcher a goblin corpse?")) << game.screen();
    EXPECT_TRUE(printed_starting_with("You start hacking away.")) << game.screen();
    game.finish_activities();
    EXPECT_TRUE(printed_starting_with("You finish chopping the corpse into pieces.")) << game.screen();
    const int chunks = item_on(beside, ICLASS_FOOD, FOOD_CHUNK);
    ASSERT_NE(chunks, NO_ITEM);
    const int chunk_count = current_level.items[chunks].quantity;

    // The meal: hungry enough for raw flesh, the floor offer taken.
    you.nutrition = 2000;
    you.hunger_state = hungry;
    game.type("ey");
    game.finish_activities();
    // A goblin's flesh is often tainted: a human eats it clean or falls ill, either way
    // one chunk is gone.
    const bool clean = printed_starting_with("This raw flesh ");
    EXPECT_TRUE(clean || printed_starting_with("There is something wrong with this meat.")) << game.screen();
    const int left = item_on(beside, ICLASS_FOOD, FOOD_CHUNK);
    EXPECT_EQ(left == NO_ITEM ? 0 : current_level.items[left].quantity, chunk_count - 1);
    if (clean) {
        EXPECT_TRUE(printed_starting_with("You finish eating.")) << game.screen();
        EXPECT_GT(you.nutrition, 2000);
    }

    // The rest: it runs until a monster comes into view, and cannot start again with it there.
    you.hp = you.hp_max - 1;
    game.type("5");
    EXPECT_EQ(current_activity_kind(), ACT_REST);
    const coord_def far = free_cell_at(3);
    ASSERT_NE(far, you.grid_pos);
    monsters& newcomer = place_test_monster(first_free_monster_slot(), MONS_GOBLIN, far, BEH_SLEEP);
    game.finish_activities();
    EXPECT_NE(current_activity_kind(), ACT_REST);
    game.type("5");
    EXPECT_TRUE(printed_starting_with("Not with a goblin in view!")) << game.screen();
    EXPECT_EQ(newcomer.type, MONS_GOBLIN);

    // The rage.
    put_in_pack(1, make_item(ICLASS_POTION, POT_BERSERK_RAGE));
    game.type("qb");
    EXPECT_TRUE(printed_starting_with("A red film seems to cover your vision as you go berserk!")) << game.screen();
    EXPECT_GT(you.duration[DURATION_BERSERK], 0);
}
