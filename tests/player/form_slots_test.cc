/*
 * Checks which equipment slots stay usable, first for a table of transformations and then for
 * mutations of the untransformed body, all through form_allows_slot.
 */
#include "player/form_slots.h"

#include <gtest/gtest.h>

#include "names/mutation_type.h"
#include "player/transformation_type.h"
#include "player_fixture.h"

class form_slots : public player_fixture {};

TEST_F(form_slots, forms_and_bodies_close_slots) {
    const struct {
        int form;
        int slot;
        bool allowed;
    } rows[] = {
        {TRAN_NONE, EQ_BODY_ARMOUR, true},  {TRAN_LICH, EQ_GLOVES, true},
        {TRAN_AIR, EQ_AMULET, false},       {TRAN_BAT, EQ_LEFT_RING, false},
        {TRAN_DRAGON, EQ_AMULET, true},     {TRAN_DRAGON, EQ_CLOAK, false},
        {TRAN_BLADE_HANDS, EQ_SHIELD, false}, {TRAN_BLADE_HANDS, EQ_BOOTS, true},
        {TRAN_STATUE, EQ_BODY_ARMOUR, false}, {TRAN_STATUE, EQ_HELMET, true},
        {TRAN_ICE_BEAST, EQ_CLOAK, true},   {TRAN_ICE_BEAST, EQ_HELMET, false},
    };
    for (const auto& row : rows) {
        // Joins form and slot into one number, so a failure names the row.
        SCOPED_TRACE(row.form * 100 + row.slot);
        you.attribute[ATTR_TRANSFORMATION] = static_cast<unsigned char>(row.form);
        EXPECT_EQ(form_allows_slot(row.slot, false), row.allowed);
    }
    you.attribute[ATTR_TRANSFORMATION] = TRAN_NONE;
    you.mutation[MUT_CLAWS] = 3;
    // The second argument decides whether the body counts: claws at level 3 close the glove slot
    // when it is true, while false looks at the form alone.
    EXPECT_FALSE(form_allows_slot(EQ_GLOVES, true));
    EXPECT_TRUE(form_allows_slot(EQ_GLOVES, false));
    you.mutation[MUT_HOOVES] = 1;
    EXPECT_FALSE(form_allows_slot(EQ_BOOTS, true));
}

