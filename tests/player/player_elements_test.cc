/*
 * Checks what elements do to the player: damage scaled by resistance, poison and the loss of the
 * icy shield as side effects, carried items destroyed, and acid on skin or weapon. Tests raise
 * durations or fill inventory slots in the global `you`, call one function, and look at the
 * numbers and printed messages. Where chance decides, they use a certain chance, wide bounds,
 * repeated tries or a look ahead at the generator.
 */
#include "player/player_elements.h"

#include <gtest/gtest.h>

#include <string>

#include "core/random.h"
#include "items/item_kinds.h"
#include "player_fixture.h"
#include "world/player.h"

namespace {

class player_elements : public player_fixture {
protected:
    void SetUp() override {
        you.hp = you.hp_max = 50;
        you.experience_level = 3;
    }

    // Fills an inventory slot without equipping it; a test that needs the item in use also sets
    // the equipment entry.
    static void carry(int slot, item_class_type item_class, int kind, int quantity) {
        item_record& item = you.inventory[slot];
        item.item_class = item_class;
        item.kind = static_cast<unsigned char>(kind);
        item.quantity = static_cast<short>(quantity);
    }

    bool said(const std::string& text) const { return printed_in_order({text}); }
};

struct damage_row {
    int flavour;
    int duration;  // a resistance duration to raise, or -1
    int damage;
    int expected;
    const char* message;  // or empty
};

// The share that gets through depends on the element: resisted fire and cold are halved,
// electricity falls to a third (9 to 3), and holy damage is wiped out without any duration being
// raised. Ice reports only partial resistance, with 11 cut to 5.
TEST_F(player_elements, resistances_scale_the_damage) {
    const damage_row rows[] = {
        {element_fire, -1, 10, 10, ""},
        {element_fire, DURATION_RESIST_FIRE, 10, 5, "You resist."},
        {element_cold, DURATION_RESIST_COLD, 10, 5, "You resist."},
        {element_electricity, DURATION_INSULATION, 9, 3, "You resist."},
        {element_holy, -1, 12, 0, "You resist."},
        {element_ice, DURATION_RESIST_COLD, 11, 5, "You partially resist."},
        {element_fragmentation, -1, 7, 7, ""},
    };
    for (const damage_row& row : rows) {
        SCOPED_TRACE(row.flavour);
        you = player();
        forget_printed();
        if (row.duration >= 0)
            you.duration[row.duration] = 10;
        EXPECT_EQ(player_elemental_damage(row.damage, row.flavour), row.expected);
        if (*row.message)
            EXPECT_TRUE(said(row.message));
        else
            EXPECT_TRUE(printed().empty());
    }
}

// Strong poison poisons through resistance (not the undead), and resistance halves the damage.
TEST_F(player_elements, strong_poison_poisons_even_a_resistant_player) {
    struct row {
        bool resistant;
        int undead_state;
        int least_poison;  // the poison is this plus a draw below 3; 0 for none
        int expected_damage;
    };
    const row rows[] = {
        {false, 0, 6, 11},
        {true, 0, 2, 5},
        {true, 1, 0, 5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.resistant << " " << r.undead_state);
        you = player();
        forget_printed();
        if (r.resistant)
            you.duration[DURATION_RESIST_POISON] = 10;
        you.undead_state = static_cast<unsigned char>(r.undead_state);
        int drawn = 0;
        {
            // Looks at the next draw and lets the guard put the generator back when the block
            // ends, so the call below draws the same number. This holds only while that draw is
            // the call's first. With a draw of 1, the poison is 7 for an unprotected player and 3
            // for a resistant one.
            const rng_state_guard ahead;
            drawn = random2(3);
        }
        EXPECT_EQ(player_elemental_damage(11, element_strong_poison), r.expected_damage);
        EXPECT_EQ(you.duration[DURATION_POISONED], r.least_poison ? r.least_poison + drawn : 0);
        EXPECT_EQ(said("You partially resist."), r.resistant);
        EXPECT_EQ(said("You are poisoned."), r.least_poison > 0);
    }
}

TEST_F(player_elements, fire_melts_the_icy_shield) {
    you.duration[DURATION_ICY_SHIELD] = 7;
    player_elemental_damage(4, element_fire);
    EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 0);
    EXPECT_TRUE(said("Your icy shield dissipates!"));
    EXPECT_TRUE(you.redraw_armour_class);

    // The shield is raised again to try the second way in: plain exposure with a strength of 0
    // still melts it but burns none of the scrolls.
    you.duration[DURATION_ICY_SHIELD] = 7;
    carry(0, ICLASS_SCROLL, 0, 4);
    expose_player_to_element(element_fire, 0);
    EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 0);
    EXPECT_EQ(you.inventory[0].quantity, 4);
}

TEST_F(player_elements, cold_shatters_a_whole_stack_of_potions) {
    carry(3, ICLASS_POTION, 1, 5);
    carry(4, ICLASS_SCROLL, 0, 2);
    // At 100 each of the five potions is lost, so the slot itself becomes free. Cold leaves the
    // scrolls alone.
    destroy_carried_items_by_element(element_cold, 100);
    EXPECT_FALSE(item_record_in_use(you.inventory[3]));
    EXPECT_EQ(you.inventory[4].quantity, 2);
    EXPECT_TRUE(said("Some of the potions you are carrying freeze and shatter!"));
}

// One roll for the whole stack would leave 40 or 0, and the bounds reject both. Separate rolls at
// 50 leave about 20.
TEST_F(player_elements, each_unit_of_a_stack_takes_its_own_chance) {
    carry(0, ICLASS_SCROLL, 0, 40);
    destroy_carried_items_by_element(element_fire, 50);
    EXPECT_GT(you.inventory[0].quantity, 5);
    EXPECT_LT(you.inventory[0].quantity, 35);
}

TEST_F(player_elements, fire_burns_a_single_scroll_in_the_singular) {
    carry(0, ICLASS_SCROLL, 0, 1);
    destroy_carried_items_by_element(element_fire, 100);
    EXPECT_TRUE(said("A scroll you are carrying catches fire!"));
}

TEST_F(player_elements, acid_burns_bare_skin) {
    splash_player_with_acid(5);
    EXPECT_TRUE(said("The acid burns!"));
    EXPECT_LT(you.hp, 50);
}

TEST_F(player_elements, acid_eats_the_worn_weapon) {
    carry(0, ICLASS_WEAPON, 0, 1);
    you.inventory[0].plus2 = 9;
    you.equipment[EQ_WEAPON] = 0;
    // Corrosion is a matter of chance, so it is tried up to 20 times. Stopping at the first loss
    // makes exactly 8 the expected value.
    for (int i = 0; i < 20 && you.inventory[0].plus2 == 9; ++i)
        acid_on_weapon_or_hands(20);
    EXPECT_EQ(you.inventory[0].plus2, 8);
    EXPECT_TRUE(you.wield_change);
    // Compares only the last 14 characters, the length of the expected ending, so the weapon's
    // name in front doesn't matter. The message must be at least that long, or the subtraction
    // wraps round and `substr` throws.
    EXPECT_EQ(printed().back().substr(printed().back().size() - 14), "is eaten away!");
}

}  // namespace
