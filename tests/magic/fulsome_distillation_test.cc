/*
 * Checks the corpse-to-potion spell in two layers: the pure lookups that pick a potion and weaken
 * it, then the whole cast with its yes-or-no question. The cast tests lay a giant ant corpse on
 * the player's own cell, script the answer key and cast. Afterwards they compare the message log,
 * the floor and the pack.
 */
#include "magic/fulsome_distillation.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "../support/keys_when_asked.h"
#include "../support/monster_inventory.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "spell_floor_level.h"
#include "world/monster_type_ids.h"

namespace {

class fulsome_distillation : public spell_floor_level {};

struct distilled_case {
    int type;
    bool strong;
    int potion;
};

TEST_F(fulsome_distillation, the_potion_by_the_corpse_before_weakening) {
    const distilled_case cases[] = {
        {MONS_GIANT_ANT, false, POT_CONFUSION}, {MONS_GIANT_ANT, true, POT_POISON},
        {MONS_SPINY_WORM, true, POT_DECAY},     {MONS_SPINY_WORM, false, POT_STRONG_POISON},
        {MONS_YELLOW_WASP, false, POT_PARALYSIS}, {MONS_GIANT_BAT, true, POT_CONFUSION},
        {MONS_ORANGE_RAT, false, POT_POISON},
    };
    for (const distilled_case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(distilled_potion(c.type, c.strong), c.potion);
    }
}

// Each pair holds the potion before weakening and the one it turns into.
TEST_F(fulsome_distillation, weakened_potions) {
    const int cases[][2] = {
        {POT_POISON, POT_CONFUSION},    {POT_DEGENERATION, POT_POISON}, {POT_DECAY, POT_POISON},
        {POT_STRONG_POISON, POT_POISON}, {POT_MUTATION, POT_CONFUSION}, {POT_PARALYSIS, POT_SLOWING},
        {POT_CONFUSION, POT_WATER},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weakened_potion(c[0]), c[1]) << c[0];
}

TEST_F(fulsome_distillation, no_corpse_or_a_refused_one_fizzles) {
    cast_fulsome_distillation(50);
    EXPECT_TRUE(only_message_is("The spell fizzles.")) << message_log();
    const int corpse = put_on_floor(make_item(ICLASS_CORPSE, 0, {.plus = MONS_GIANT_ANT}), you.grid_pos);
    current_level.items[corpse].special = 200;
    // The first cast left the same words in the log, so without this a second cast that printed
    // nothing would still pass.
    messages.history.clear();
    {
        keys_when_asked typing(host(), "n");
        cast_fulsome_distillation(50);
    }
    EXPECT_TRUE(newest_message_is("The spell fizzles.")) << message_log();
    EXPECT_EQ(current_level.items[corpse].item_class, ICLASS_CORPSE);
}

TEST_F(fulsome_distillation, an_accepted_corpse_becomes_a_potion_in_the_pack) {
    const int corpse = put_on_floor(make_item(ICLASS_CORPSE, 0, {.plus = MONS_GIANT_ANT}), you.grid_pos);
    current_level.items[corpse].special = 200;
    {
        // The scripted answer lives until the end of this block, so the cast has to happen inside
        // it.
        keys_when_asked typing(host(), "y");
        cast_fulsome_distillation(50);
    }
    EXPECT_TRUE(printed_in_order({"Distill a potion from the giant ant corpse?"})) << message_log();
    // The name is read back from slot 0 after the cast, so the check holds whichever potion came
    // out, as long as the pack began empty.
    const std::string made = "You extract " + item_display_name(you.inventory[0], DESC_NOCAP_A) + " from the corpse.";
    EXPECT_TRUE(was_printed(made)) << message_log();
    int potions = 0;
    for (const item_record& item : you.inventory)
        if (item.quantity > 0 && item.item_class == ICLASS_POTION) {
            ++potions;
            // No seed is fixed, so either result may come: the tables above give confusion for an
            // ant that is not strong, and confusion weakens to water.
            EXPECT_TRUE(item.kind == POT_CONFUSION || item.kind == POT_WATER) << int(item.kind);
        }
    EXPECT_EQ(potions, 1);
    EXPECT_EQ(current_level.item_grid(you.grid_pos), NO_ITEM);
}

}  // namespace
