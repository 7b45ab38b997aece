/*
 * Checks the word for the player's hands, first from a given form, claw flag and number, then from
 * the player's species, gloves and transformation.
 */
#include "magic/body_part_words.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

TEST(body_part_words, the_word_for_each_form) {
    // The claw flag does not count in every form: a statue with claws has a "claw", but an ice
    // beast with claws still has a "hand".
    const struct {
        int form;
        bool claws, plural;
        const char* word;
    } rows[] = {
        {TRAN_NONE, false, false, "hand"},          {TRAN_NONE, true, true, "claws"},
        {TRAN_STATUE, true, false, "claw"},         {TRAN_LICH, false, true, "hands"},
        {TRAN_SPIDER, true, true, "front legs"},    {TRAN_BLADE_HANDS, false, true, "scythe-like blades"},
        {TRAN_ICE_BEAST, true, false, "hand"},      {TRAN_DRAGON, false, false, "foreclaw"},
        {TRAN_SERPENT_OF_HELL, false, true, "foreclaws"}, {TRAN_BAT, true, false, "foreclaw"},
        {TRAN_AIR, false, true, "misty tendrils"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(hand_word_for(r.form, r.claws, r.plural), r.word);
    }
}

class player_hands : public clean_globals {};

TEST_F(player_hands, a_troll_has_claws_until_it_wears_gloves) {
    you.species = SPECIES_TROLL;
    EXPECT_EQ(your_hand(true), "claws");
    you.inventory[0] = make_item(ICLASS_ARMOUR, ARM_GLOVES);
    // The equipment entry is a pack slot, so 0 means the gloves just put there and -1 means none.
    you.equipment[EQ_GLOVES] = 0;
    EXPECT_EQ(your_hand(true), "hands");
    // With the gloves off, "hand" can come only from the form.
    you.equipment[EQ_GLOVES] = -1;
    you.attribute[ATTR_TRANSFORMATION] = TRAN_ICE_BEAST;
    EXPECT_EQ(your_hand(false), "hand");
}

}  // namespace
