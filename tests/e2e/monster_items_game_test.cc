// Seeded games in which monsters use items: one picks up a weapon and wields it while the
// character watches unseen, one zaps a wand at the character.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/monster_inventory.h"
#include "../support/printed_messages.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// Plays two seeded games in which an orc with an emptied inventory stands a few cells from the
// character and acts while the character waits with "s". Each test readies the player, the orc and
// the item first and clears the message history last, so the later checks on slots, floor and
// messages speak of the typed turns alone.
constexpr unsigned open_start_seed = 1;

}  // namespace

TEST(monster_items_game, a_wandering_orc_picks_up_a_dagger_and_wields_it) {
    game_session game(open_start_seed);
    you.hp = you.hp_max = 500;
    const coord_def start = free_cell_at(3);
    ASSERT_NE(start, you.grid_pos);
    monsters& orc = place_test_monster(first_free_monster_slot(), MONS_ORC, start, BEH_WANDER);
    orc.inventory.init(static_cast<short>(NO_ITEM));
    orc.foe = NO_MONSTER;
    orc.energy = 70;
    // The index kept here is compared with the orc's weapon slot after the turn, which shows that
    // this very item went from the floor to the orc.
    const int dagger = put_on_floor(make_item(ICLASS_WEAPON, WPN_DAGGER), start);
    // Unseen, the character does not draw the orc's eye away from what lies at its feet.
    you.duration[DURATION_INVISIBLE] = 50;
    messages.history.clear();
    game.type("s");
    EXPECT_EQ(orc.inventory[MSLOT_WEAPON], dagger) << testing::PrintToString(printed_messages());
    EXPECT_TRUE(printed_in_order({"The orc picks up a dagger.", "The orc wields a dagger."}))
        << testing::PrintToString(printed_messages());
    EXPECT_EQ(current_level.item_grid(start), NO_ITEM);
}

TEST(monster_items_game, an_orc_zaps_a_wand_of_magic_darts_at_the_character_and_the_wand_is_known) {
    game_session game(open_start_seed);
    you.hp = you.hp_max = 500;
    const coord_def start = free_cell_at(4);
    ASSERT_NE(start, you.grid_pos);
    monsters& orc = place_awake(MONS_ORC, start);
    orc.inventory.init(static_cast<short>(NO_ITEM));
    const int wand = hand_to(orc, MSLOT_WAND, make_item(ICLASS_WAND, WAND_MAGIC_DARTS, {.plus = 6}));
    // The kind must start out unknown, or the closing check for ID_KNOWN would pass without a zap.
    ASSERT_EQ(get_kind_id_state(ICLASS_WAND, WAND_MAGIC_DARTS), ID_UNKNOWN);
    messages.history.clear();
    // The orc may not zap on its first turn, so up to six are played; the loop ends as soon as
    // plus is no longer 6.
    for (int turn = 0; turn < 6 && current_level.items[wand].plus == 6; ++turn)
        game.type("s");
    EXPECT_LT(current_level.items[wand].plus, 6) << testing::PrintToString(printed_messages());
    EXPECT_TRUE(was_printed("The orc zaps a wand.")) << testing::PrintToString(printed_messages());
    EXPECT_LT(you.hp, 500);
    EXPECT_EQ(get_kind_id_state(ICLASS_WAND, WAND_MAGIC_DARTS), ID_KNOWN);
}
