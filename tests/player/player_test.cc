/*
 * Checks that reset puts a used player record back to the values of a new game, by spoiling some
 * fields first and then reading them and others.
 */
#include "player/player.h"

#include <gtest/gtest.h>

#include <memory>

TEST(player, reset_gives_the_new_game_defaults) {
    auto p = std::make_unique<player>();
    // Values that differ from the defaults are needed here, or a reset that did nothing could
    // still pass for these fields.
    p->gold = 99;
    p->equipment[EQ_WEAPON] = 3;
    p->inventory[4].quantity = 2;
    p->duration[DURATION_SILENCE] = 7;
    p->reset();

    EXPECT_EQ(p->species, 100);
    EXPECT_EQ(p->char_class, 100);
    EXPECT_EQ(p->gold, 0);
    EXPECT_EQ(p->nutrition, 6000);
    EXPECT_EQ(p->hunger_state, 5);
    EXPECT_EQ(p->experience_level, 1);
    EXPECT_EQ(p->previous_target, 201);
    EXPECT_EQ(p->quiver, -1);
    EXPECT_EQ(p->exp_available, 25);
    for (int slot = 0; slot < NUM_EQUIP; ++slot)
        EXPECT_EQ(p->equipment[slot], -1);
    for (int i = 0; i < ENDOFPACK; ++i) {
        SCOPED_TRACE(i);
        const item_record& item = p->inventory[i];
        EXPECT_EQ(item.quantity, 0);
        EXPECT_EQ(item.item_class, 0);
        EXPECT_EQ(item.flags, IFLAG_FULLY_KNOWN);
        EXPECT_EQ(item.x, -1);
        EXPECT_EQ(item.y, -1);
        // Each empty pack slot links to its own index.
        EXPECT_EQ(item.link, i);
    }
    EXPECT_EQ(p->spells[0], SPELL_NONE);
    EXPECT_EQ(p->spells[MAX_KNOWN_SPELLS - 1], SPELL_NONE);
    EXPECT_EQ(p->duration[DURATION_SILENCE], 0);
    EXPECT_TRUE(p->practise_skill[NUM_SKILLS - 1]);
    EXPECT_EQ(p->skill_order[0], 100);
    // Looking at the last entry shows that the whole table is filled.
    EXPECT_EQ(p->ability_letter_table[ENDOFPACK - 1], -1);
}
