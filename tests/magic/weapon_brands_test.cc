/*
 * Puts temporary brands and poison on the wielded item, ends brands again, and compares the
 * printed words, the stored brand and the remaining duration. wield() replaces the item in the one
 * weapon slot, and the code under test then works on whatever is wielded there. Since wield()
 * leaves the brand's duration alone, tests set it themselves before a call that depends on it.
 * Expected messages are often built from the item's display name, so the moment at which that name
 * is read matters.
 */
#include "magic/weapon_brands.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/item_builder.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "wild_magic_level.h"

namespace {

constexpr int weapon_slot = 0;
// The number of sides on each of the two dice added to a brand's base duration.
constexpr int power = 10;

class weapon_brands : public wild_magic_level {
protected:
    // The reference is to the item in the pack, so tests can alter it before the call and read
    // what the call did to it afterwards.
    static item_record& wield(int item_class, int kind, const item_fields& fields = {}) {
        item_record& item = put_in_pack(weapon_slot, make_item(item_class, kind, fields));
        you.equipment[EQ_WEAPON] = weapon_slot;
        return item;
    }
    static item_record& weapon() { return you.inventory[weapon_slot]; }
    // Built from the item's state at the moment of the call, so it can change when a brand is set
    // or cleared.
    static std::string your_weapon() { return item_display_name(weapon(), DESC_CAP_YOUR); }
};

TEST_F(weapon_brands, each_brand_says_its_words_and_lasts_its_base_and_two_dice) {
    struct row {
        int brand;
        int kind;
        // Kept apart from the brand asked for because the silver hammer is stored as vorpal.
        int stored;
        const char* words;
        int base;
    };
    const row rows[] = {
        {SPWPN_FLAMING, WPN_LONG_SWORD, SPWPN_FLAMING, " bursts into flame!", 7},
        {SPWPN_FREEZING, WPN_LONG_SWORD, SPWPN_FREEZING, " glows blue.", 7},
        {SPWPN_VENOM, WPN_LONG_SWORD, SPWPN_VENOM, " starts dripping with poison.", 15},
        {SPWPN_DRAINING, WPN_MACE, SPWPN_DRAINING, " crackles with unholy energy.", 12},
        {SPWPN_VORPAL, WPN_LONG_SWORD, SPWPN_VORPAL, " glows silver and looks extremely sharp.", 10},
        {SPWPN_PAIN, WPN_DAGGER, SPWPN_PAIN, " shrieks in agony.", 8},
        {SILVER_HAMMER_BRAND, WPN_MACE, SPWPN_VORPAL, " glows silver and feels heavier.", 7},
        {SPWPN_ORC_SLAYING, WPN_LONG_SWORD, SPWPN_ORC_SLAYING, "", 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.brand);
        for (unsigned seed = 1; seed <= 10; ++seed) {
            seed_rng(seed);
            wield(ICLASS_WEAPON, r.kind);
            you.duration[DURATION_WEAPON_BRAND] = 0;
            // Cleared first, so a true value afterwards must come from the branding.
            you.wield_change = false;
            forget_messages();
            // Read before the branding, because the message is checked against the name the weapon
            // had until then.
            const std::string name = your_weapon();
            EXPECT_TRUE(brand_weapon(r.brand, power));
            EXPECT_EQ(weapon().special, r.stored);
            EXPECT_TRUE(only_message_is(name + r.words));
            // Two dice of 10 sides add 2 to 20. Flaming, with base 7, therefore lasts 9 to 27
            // turns, and orc slaying, with base 0, lasts 2 to 20.
            EXPECT_GE(you.duration[DURATION_WEAPON_BRAND], r.base + 2);
            EXPECT_LE(you.duration[DURATION_WEAPON_BRAND], r.base + 2 * power);
            EXPECT_TRUE(you.wield_change);
        }
    }
}

TEST_F(weapon_brands, the_hammer_is_named_by_the_crushing) {
    // The weapon is fully known so that its display name shows the brand.
    wield(ICLASS_WEAPON, WPN_MACE, {.flags = IFLAG_FULLY_KNOWN});
    ASSERT_TRUE(brand_weapon(SILVER_HAMMER_BRAND, power));
    EXPECT_NE(your_weapon().find("mace of crushing"), std::string::npos) << your_weapon();
}

TEST_F(weapon_brands, the_warp_lasts_five_and_two_small_dice_whatever_the_power) {
    bool saw_oddly = false, saw_strangely = false;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        seed_rng(seed);
        wield(ICLASS_WEAPON, WPN_LONG_SWORD);
        you.duration[DURATION_WEAPON_BRAND] = 0;
        forget_messages();
        // Power 200 would stretch the range far beyond 9 if the dice used it. Two dice of two
        // sides on a base of 5 give 7 to 9.
        ASSERT_TRUE(brand_weapon(SPWPN_DISTORTION, 200));
        EXPECT_GE(you.duration[DURATION_WEAPON_BRAND], 7);
        EXPECT_LE(you.duration[DURATION_WEAPON_BRAND], 9);
        const std::string said = printed_messages().back();
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the message.
        EXPECT_EQ(said.rfind("Your long sword seems to ", 0), 0U) << said;
        saw_oddly = saw_oddly || said.ends_with(" oddly.");
        saw_strangely = saw_strangely || said.ends_with(" strangely.");
    }
    // The ending is random, so both forms have to turn up somewhere in the 30 seeds.
    EXPECT_TRUE(saw_oddly && saw_strangely);
}

TEST_F(weapon_brands, the_sum_stops_at_fifty) {
    wield(ICLASS_WEAPON, WPN_LONG_SWORD);
    // Two dice this large can add up to 4000000000, more than a 32-bit int holds, so the limit has
    // to work without the sum overflowing first.
    ASSERT_TRUE(brand_weapon(SPWPN_FLAMING, 2000000000));
    EXPECT_EQ(you.duration[DURATION_WEAPON_BRAND], 50);
}

TEST_F(weapon_brands, unsuitable_weapons_fizzle_and_keep_what_they_had) {
    struct row {
        const char* name;
        int item_class;
        int kind;
        int brand;
        // The last three fields have defaults, so a row names only what makes its weapon
        // unsuitable.
        unsigned flags = 0;
        int special = 0;
        int running = 0;
    };
    const row rows[] = {
        {"a flaming sword", ICLASS_WEAPON, WPN_LONG_SWORD, SPWPN_FLAMING, 0, SPWPN_FLAMING},
        {"a random artefact", ICLASS_WEAPON, WPN_LONG_SWORD, SPWPN_FLAMING, IFLAG_RANDART},
        {"a fixed artefact", ICLASS_WEAPON, WPN_LONG_SWORD, SPWPN_FLAMING, 0, FIRST_FIXED_ARTEFACT},
        {"a brand already running", ICLASS_WEAPON, WPN_LONG_SWORD, SPWPN_FREEZING, 0, 0, 5},
        {"a bow", ICLASS_WEAPON, WPN_BOW, SPWPN_FLAMING},
        {"darts", ICLASS_MISSILE, MI_DART, SPWPN_FLAMING},
        {"vorpal on a mace", ICLASS_WEAPON, WPN_MACE, SPWPN_VORPAL},
        {"venom on a mace", ICLASS_WEAPON, WPN_MACE, SPWPN_VENOM},
        {"the hammer on a sword", ICLASS_WEAPON, WPN_LONG_SWORD, SILVER_HAMMER_BRAND},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        item_record& item = wield(r.item_class, r.kind, {.flags = r.flags});
        // Set after wielding and before the call, so the comparison below is with exactly what the
        // row asked for.
        item.special = r.special;
        you.duration[DURATION_WEAPON_BRAND] = r.running;
        forget_messages();
        EXPECT_FALSE(brand_weapon(r.brand, power));
        EXPECT_EQ(item.special, r.special);
        // A running brand keeps its 5 turns: the refusal neither extends nor ends it.
        EXPECT_EQ(you.duration[DURATION_WEAPON_BRAND], r.running);
        // The refusal prints nothing here; any message is left to the caller.
        EXPECT_EQ(messages.history.total(), 0);
    }
    // With -1 nothing is wielded, and that must be refused too, although the last item is still in
    // the pack.
    you.equipment[EQ_WEAPON] = -1;
    you.duration[DURATION_WEAPON_BRAND] = 0;
    EXPECT_FALSE(brand_weapon(SPWPN_FLAMING, power));
}

TEST_F(weapon_brands, poison_coats_a_wielded_stack_by_its_count) {
    // The stack is named once poisoned, as it now is.
    item_record& darts = wield(ICLASS_MISSILE, MI_DART);
    darts.quantity = 12;
    cast_poison_ammunition();
    EXPECT_EQ(darts.special, SPMSL_POISONED);
    EXPECT_TRUE(only_message_is("Your 12 poisoned darts are covered in a thin film of poison."));
    EXPECT_TRUE(you.wield_change);
    forget_messages();
    // A fresh dart replaces the poisoned stack. Its count of one drops the number from the message
    // and turns the verb to "is".
    wield(ICLASS_MISSILE, MI_DART);
    cast_poison_ammunition();
    EXPECT_TRUE(only_message_is("Your poisoned dart is covered in a thin film of poison."));
}

TEST_F(weapon_brands, poison_will_not_take_on_stones_rocks_brands_or_blades) {
    struct row {
        const char* name;
        int item_class;
        int kind;
        int special;
    };
    const row rows[] = {
        {"stones", ICLASS_MISSILE, MI_STONE, 0},
        {"a large rock", ICLASS_MISSILE, MI_LARGE_ROCK, 0},
        {"flaming arrows", ICLASS_MISSILE, MI_ARROW, SPMSL_FLAME},
        {"a sword", ICLASS_WEAPON, WPN_LONG_SWORD, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        item_record& item = wield(r.item_class, r.kind);
        // Ammunition that already carries a brand is refused, so the flame on the arrows must
        // still be there at the end.
        item.special = r.special;
        forget_messages();
        cast_poison_ammunition();
        // Unlike brand_weapon, which refuses in silence, this cast tells the player that nothing
        // came of it.
        EXPECT_TRUE(only_message_is("Nothing appears to happen."));
        EXPECT_EQ(item.special, r.special);
    }
}

TEST_F(weapon_brands, the_end_of_a_brand_names_the_weapon_and_clears_it) {
    struct row {
        int brand;
        int kind;
        const char* words;
    };
    // Vorpal appears twice because a mace holds it as the stored form of the silver hammer, and
    // the kind of weapon then decides the parting words.
    const row rows[] = {
        {SPWPN_FLAMING, WPN_LONG_SWORD, " goes out."},
        {SPWPN_FREEZING, WPN_LONG_SWORD, " stops glowing."},
        {SPWPN_VENOM, WPN_LONG_SWORD, " stops dripping with poison."},
        {SPWPN_DRAINING, WPN_LONG_SWORD, " stops crackling."},
        {SPWPN_VORPAL, WPN_LONG_SWORD, " seems blunter."},
        {SPWPN_VORPAL, WPN_MACE, " feels lighter."},
        {SPWPN_PAIN, WPN_LONG_SWORD, " seems less painful."},
        {SPWPN_DISTORTION, WPN_LONG_SWORD, " seems straighter."},
        {SPWPN_ORC_SLAYING, WPN_LONG_SWORD, " seems inexplicably less special."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.words);
        item_record& item = wield(ICLASS_WEAPON, r.kind, {.flags = IFLAG_FULLY_KNOWN});
        item.special = r.brand;
        // One turn is left, so the 0 below shows that the call itself clears the duration.
        you.duration[DURATION_WEAPON_BRAND] = 1;
        forget_messages();
        end_temporary_brand();
        EXPECT_EQ(item.special, SPWPN_NORMAL);
        EXPECT_EQ(you.duration[DURATION_WEAPON_BRAND], 0);
        // The name is read after the call, when the brand is gone, so the message must use the
        // plain name and not the branded one.
        EXPECT_TRUE(only_message_is(your_weapon() + r.words));
        EXPECT_EQ(last_printed_channel(), MSGCH_DURATION);
    }
}

}  // namespace
