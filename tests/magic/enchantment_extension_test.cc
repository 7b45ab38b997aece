/*
 * Checks how one spell lengthens the player's running enchantments and how dispelling cuts them
 * short. Each test writes turn counts straight into the duration table, makes the call and
 * compares the counts, the messages and the magic contamination. Where the amount is random, the
 * test loops over seeds and resets the values it measures on every pass.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "magic/self_enchantments.h"
#include "wild_magic_level.h"

namespace {

constexpr int power = 100;

class enchantment_extension : public wild_magic_level {
protected:
    static void set_all(std::initializer_list<int> which, int turns) {
        for (const int d : which)
            you.duration[d] = turns;
    }
};

TEST_F(enchantment_extension, running_spells_are_lengthened_each_with_its_words) {
    const std::initializer_list<int> lengthened = {DURATION_REPEL_MISSILES, DURATION_REGENERATION, DURATION_DEFLECT_MISSILES,
                             DURATION_SWIFTNESS,      DURATION_INSULATION,   DURATION_TELEPORT_CONTROL,
                             DURATION_RESIST_POISON,  DURATION_TRANSFORMATION};
    set_all(lengthened, 5);
    you.duration[DURATION_ICY_ARMOUR] = 5;
    cast_extension(power);
    for (const int d : lengthened)
        EXPECT_GT(you.duration[d], 5) << d;
    EXPECT_GT(you.duration[DURATION_ICY_ARMOUR], 5);
    // The messages must come in this fixed order, which is the spell's own and not the order of
    // the list above.
    EXPECT_TRUE(printed_in_order({"Your icy armour thickens.", "You feel protected from missiles.",
                                  "Your skin crawls.", "You feel very safe from missiles.", "You feel quick.",
                                  "You feel insulated.", "You feel in control.", "You feel resistant to poison.",
                                  "Your transformation has been extended."}));
}

TEST_F(enchantment_extension, the_ring_roars_and_a_short_brand_grows_without_a_word) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        // Starting at 48 leaves room for only 2 more turns, so the ring's ceiling of 50 is tested
        // on every seed.
        you.duration[DURATION_FLAME_RING] = 48;
        you.duration[DURATION_WEAPON_BRAND] = 80;
        forget_messages();
        cast_extension(power);
        EXPECT_LE(you.duration[DURATION_FLAME_RING], 50);
        // A brand at 80 gains between 5 and 12 turns, giving 85 to 92, and prints nothing, so the
        // ring's message must stand alone.
        EXPECT_GE(you.duration[DURATION_WEAPON_BRAND], 85);
        EXPECT_LE(you.duration[DURATION_WEAPON_BRAND], 92);
        EXPECT_TRUE(only_message_is("Your ring of flames roars with new vigour!"));
    }
    you.duration[DURATION_FLAME_RING] = 0;
    // One turn more than before is already too long: a brand at 81 is left untouched, which puts
    // the limit exactly at 80.
    you.duration[DURATION_WEAPON_BRAND] = 81;
    cast_extension(power);
    EXPECT_EQ(you.duration[DURATION_WEAPON_BRAND], 81);
}

TEST_F(enchantment_extension, slowness_is_lengthened_too) {
    you.duration[DURATION_SLOW] = 5;
    cast_extension(power);
    EXPECT_GT(you.duration[DURATION_SLOW], 5);
}

TEST_F(enchantment_extension, haste_might_and_invisibility_cost_three_or_four_of_contamination) {
    bool saw[2] = {false, false};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        // Contamination adds up between casts, so it starts from zero for every seed. A total of 5
        // or 6 leaves 3 or 4 once the 2 for haste and might are taken off.
        you.magic_contamination = 0;
        set_all({DURATION_HASTE, DURATION_MIGHT, DURATION_INVISIBLE}, 5);
        cast_extension(power);
        // Renewing a running haste or might costs one more each, the potions' own price.
        const int of_extension = you.magic_contamination - 2;
        EXPECT_GE(of_extension, 3);
        EXPECT_LE(of_extension, 4);
        // A failed EXPECT does not stop the test, so this guard keeps the index at 0 or 1.
        if (of_extension == 3 || of_extension == 4)
            saw[of_extension - 3] = true;
    }
    EXPECT_TRUE(saw[0] && saw[1]);
}

TEST_F(enchantment_extension, controlled_flight_is_recast_and_plain_levitation_is_not) {
    set_all({DURATION_LEVITATION, DURATION_CONTROLLED_FLIGHT}, 5);
    cast_extension(power);
    EXPECT_TRUE(was_printed("You feel more buoyant."));
    EXPECT_GT(you.duration[DURATION_CONTROLLED_FLIGHT], 5);
}

TEST_F(enchantment_extension, dispelling_leaves_each_enchantment_its_last_turn) {
    set_all({DURATION_HASTE, DURATION_FLAME_RING, DURATION_WEAPON_BRAND, DURATION_MAGIC_SHIELD}, 30);
    you.duration[DURATION_CONFUSED] = 1;
    you.duration[DURATION_BERSERK] = 30;
    // Levitation at 50 is cut to 2, not 1, while controlled flight at 150 is left alone. The next
    // test swaps the sizes: levitation at 100 stays and controlled flight at 50 drops to 1.
    you.duration[DURATION_LEVITATION] = 50;
    you.duration[DURATION_CONTROLLED_FLIGHT] = 150;
    you.magic_contamination = 10;
    dispel_enchantments();
    for (const int d : {DURATION_HASTE, DURATION_FLAME_RING, DURATION_WEAPON_BRAND, DURATION_MAGIC_SHIELD})
        EXPECT_EQ(you.duration[d], 1) << d;
    EXPECT_EQ(you.duration[DURATION_CONFUSED], 1);
    EXPECT_EQ(you.duration[DURATION_BERSERK], 30);
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 2);
    EXPECT_EQ(you.duration[DURATION_CONTROLLED_FLIGHT], 150);
    // Dispelling also removes 1 to 5 points of the 10 points of contamination.
    EXPECT_GE(you.magic_contamination, 5);
    EXPECT_LE(you.magic_contamination, 9);
}

TEST_F(enchantment_extension, dispelling_keeps_a_lasting_levitation) {
    you.duration[DURATION_LEVITATION] = 100;
    you.duration[DURATION_CONTROLLED_FLIGHT] = 50;
    dispel_enchantments();
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 100);
    EXPECT_EQ(you.duration[DURATION_CONTROLLED_FLIGHT], 1);
}

}  // namespace
