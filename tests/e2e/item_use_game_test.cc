// A seeded game in which the player drinks an unknown potion, reads enchant weapon on the
// wielded weapon, zaps a wand at a goblin and reads acquirement, all by typed keys.
#include <gtest/gtest.h>

#include <string>

#include "../support/clear_line_cell.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "items/floor_item_copy.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "monsters/monster_queries.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;

// Picks the item up from the player's cell with ',' and answers its pack slot.
int pick_up(game_session& game, const item_record& item) {
    // EXPECT is used because the fatal ASSERT macros need a function returning void. After a
    // failure here the search still runs, and callers must check for -1 before using the result as
    // an index.
    EXPECT_TRUE(copy_item_to_grid(item, you.grid_pos.x, you.grid_pos.y, 1, false));
    game.type(",");
    // The match is by class and kind alone, and the lowest slot wins. If the pack already held an
    // item of the same kind, that slot could be the one returned.
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        if (item_record_in_use(you.inventory[slot]) && you.inventory[slot].item_class == item.item_class &&
            you.inventory[slot].kind == item.kind)
            return slot;
    return -1;
}

// Slots 0 to 25 give 'a' to 'z' and slots from 26 on give capitals, so slot 26 is 'A' and slot 27
// is 'B'.
std::string letter_of(int slot) { return std::string(1, static_cast<char>(slot < 26 ? 'a' + slot : 'A' + slot - 26)); }

}  // namespace

TEST(item_use_game, an_unknown_potion_is_drunk_and_a_scroll_enchants_the_wielded_weapon) {
    game_session game(open_start_seed);
    // With these prompts on, a pause after a message could swallow a key meant for the next
    // command.
    current_options.show_more_prompts = false;
    const int potion = pick_up(game, make_item(ICLASS_POTION, POT_HEAL_WOUNDS));
    ASSERT_GE(potion, 0) << game.screen();
    // The kind has to start unknown, or finding it known after the drink would prove nothing.
    ASSERT_EQ(get_kind_id_state(ICLASS_POTION, POT_HEAL_WOUNDS), ID_UNKNOWN);
    game.type("q" + letter_of(potion));
    EXPECT_TRUE(was_printed("You feel much better."));
    EXPECT_EQ(get_kind_id_state(ICLASS_POTION, POT_HEAL_WOUNDS), ID_KNOWN);
    EXPECT_FALSE(item_record_in_use(you.inventory[potion]));

    const int dagger = pick_up(game, make_item(ICLASS_WEAPON, WPN_DAGGER));
    ASSERT_GE(dagger, 0);
    game.type("w" + letter_of(dagger));
    // The equipment entry holds a pack slot number, not an item, so it is compared with the
    // dagger's slot.
    ASSERT_EQ(you.equipment[EQ_WEAPON], dagger) << game.screen();
    const int scroll = pick_up(game, make_item(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_I));
    ASSERT_GE(scroll, 0);
    // Taken after the pick-ups and the wielding, so that only the reading can account for the
    // increase.
    const int turns = you.num_turns;
    game.type("r" + letter_of(scroll));
    EXPECT_TRUE(was_printed("As you read the scroll, it crumbles to dust."));
    EXPECT_EQ(you.inventory[dagger].plus, 1);
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_I), ID_KNOWN);
    EXPECT_GT(you.num_turns, turns);
}

TEST(item_use_game, a_wand_of_magic_darts_is_zapped_at_a_goblin_and_learned) {
    game_session game(open_start_seed);
    current_options.show_more_prompts = false;
    you.hp = you.hp_max = 500;
    // The player's own cell counts as no cell found, hence the assertion before a goblin is placed
    // there.
    const coord_def cell = clear_line_cell_at(2);
    ASSERT_NE(cell, you.grid_pos) << game.screen();
    monsters& goblin = place_test_monster(first_free_monster_slot(), MONS_GOBLIN, cell, BEH_SEEK);
    // Plenty of hit points keep the goblin alive through the zap, and any damage shows as a value
    // under 500.
    goblin.hit_points = goblin.max_hit_points = 500;
    // The goblin is awake and may move during the pick-up, so the later aim relies on the cursor
    // finding it, not on the cell chosen above.
    const int wand = pick_up(game, make_item(ICLASS_WAND, WAND_MAGIC_DARTS, {.plus = 4}));
    ASSERT_GE(wand, 0);
    // The cursor starts on the nearest enemy; '.' fires at it.
    game.type("z" + letter_of(wand) + ".");
    EXPECT_LT(goblin.hit_points, 500) << game.screen();
    // One zap uses one charge, taking plus from 4 to 3.
    EXPECT_EQ(you.inventory[wand].plus, 3);
    EXPECT_EQ(get_kind_id_state(ICLASS_WAND, WAND_MAGIC_DARTS), ID_KNOWN);
}

TEST(item_use_game, a_scroll_of_acquirement_asks_for_a_class_and_leaves_a_book_at_the_feet) {
    game_session game(open_start_seed);
    current_options.show_more_prompts = false;
    const int scroll = pick_up(game, make_item(ICLASS_SCROLL, SCR_ACQUIREMENT));
    ASSERT_GE(scroll, 0);
    // The final 'd' answers the class prompt with books, which the class check below confirms.
    game.type("r" + letter_of(scroll) + "d");
    EXPECT_TRUE(was_printed("What kind of item would you like to acquire? ")) << game.screen();
    EXPECT_TRUE(was_printed("Something appears at your feet!")) << game.screen();
    // The scroll was lifted off this cell, so what the grid now points to is the acquired item.
    // The index must be checked against NO_ITEM before it is used on the item array.
    const int index = current_level.item_grid(you.grid_pos);
    ASSERT_NE(index, NO_ITEM);
    EXPECT_EQ(current_level.items[index].item_class, ICLASS_BOOK);
    EXPECT_TRUE(you.had_book[current_level.items[index].kind]);
    EXPECT_FALSE(item_record_in_use(you.inventory[scroll]));
}
