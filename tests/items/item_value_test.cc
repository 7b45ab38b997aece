/*
 * Checks the gold value of items, mostly through one table of items with their expected prices.
 * The price depends on what is known: an item's own flags or the global identification table can
 * reveal its kind, and flags reveal its plusses. The fixture therefore empties that table around
 * each test. Separate tests cover the table's effect, valuing an item as if identified, and
 * artefacts, whose properties add to the price.
 */
#include "items/item_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/identification.h"
#include "items/item_kinds.h"
#include "magic/book_rarity.h"
#include "../support/item_builder.h"

namespace {

// Short names for the flag sets in the cases. A case with kind alone hides the plusses, and one
// with plusses alone hides the kind, so each part of the price can be tested apart.
constexpr unsigned kind = IFLAG_KIND_KNOWN;
constexpr unsigned plusses = IFLAG_PLUSES_KNOWN;
constexpr unsigned known = IFLAG_KIND_KNOWN | IFLAG_PLUSES_KNOWN;
constexpr unsigned elven = 0x4000000;
constexpr unsigned orcish = 0x1000000;

struct value_case {
    const char* what;
    item_record item;
    int quantity;
    int expected;
};

// Works on its own copy and returns it, so it can wrap make_item inside the table. What special
// means depends on the item: a brand on a weapon, an ego on armour, or a fixed artefact such as
// 188.
item_record with_special(item_record item, int special) {
    item.special = special;
    return item;
}

// An entry left in the table would make items without flags count as known and raise their prices,
// so it is cleared on both sides of each test.
class item_values : public testing::Test {
protected:
    void SetUp() override { clear_item_id_table(); }
    void TearDown() override { clear_item_id_table(); }
};

TEST_F(item_values, each_class_follows_its_rule) {
    // Divisions round down at each step, so the order of the steps matters. The orcish flaming
    // long sword goes 112.5 to 112, then 89.6 to 89; multiplying everything first would give 90.
    // Likewise the cursed elven chain mail's 212 agrees with 354 x 6 / 10. Prices are for the
    // whole stack: ten +2 arrows at 6 each make 60. Penalties stop at 1 a piece, so three -1
    // arrows are worth 3.
    const std::vector<value_case> cases = {
        // (20 + 4) x 16 / 10 = 38, then (38 + 0) x 10 / 10.
        {"+2 +0 dagger", make_item(ICLASS_WEAPON, WPN_DAGGER, {.flags = known, .plus = 2}), 1, 38},
        {"unknown dagger counts no brand and no plusses",
         with_special(make_item(ICLASS_WEAPON, WPN_DAGGER, {.plus = 2}), SPWPN_FLAMING), 1, 20},
        // 45 x 25 / 10 = 112, orcish 112 x 8 / 10 = 89.
        {"orcish flaming long sword",
         with_special(make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.flags = kind | orcish}), SPWPN_FLAMING), 1, 89},
        // 45 - 5 - 8 = 32, then 32 - 5 - 1 = 26.
        {"-2 -1 long sword", make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.flags = known, .plus = -2, .plus2 = -1}),
         1, 26},
        {"-3 -3 club stays at 1", make_item(ICLASS_WEAPON, WPN_CLUB, {.flags = known, .plus = -3, .plus2 = -3}),
         1, 1},
        {"glowing club", make_item(ICLASS_WEAPON, WPN_CLUB, {.flags = kind | 0x10000}), 1, 30},
        {"glowing club, kind unknown", make_item(ICLASS_WEAPON, WPN_CLUB, {.flags = 0x10000}), 1, 10},
        {"cursed mace", make_item(ICLASS_WEAPON, WPN_MACE, {.flags = kind | IFLAG_CURSED}), 1, 18},
        {"known Sword of Cerebov", with_special(make_item(ICLASS_WEAPON, WPN_GREAT_SWORD, {.flags = IFLAG_PROPS_KNOWN}), 188),
         1, 2000},
        {"unknown fixed artefact goes by its kind",
         with_special(make_item(ICLASS_WEAPON, WPN_GREAT_SWORD), 188), 1, 60},
        {"arrows +2", make_item(ICLASS_MISSILE, MI_ARROW, {.flags = plusses, .plus = 2}), 10, 60},
        {"arrows -1 are worth 1 each", make_item(ICLASS_MISSILE, MI_ARROW, {.flags = plusses, .plus = -1}), 3, 3},
        {"javelins, plusses unknown", make_item(ICLASS_MISSILE, MI_JAVELIN, {.plus = 3}), 2, 10},
        // 110 x 12 / 10 = 132, + 5 = 137, (137 + 60) x 18 / 10 = 354.
        {"+2 elven chain mail", make_item(ICLASS_ARMOUR, ARM_CHAIN_MAIL, {.flags = plusses | elven, .plus = 2}), 1,
         354},
        {"cursed +2 elven chain mail",
         make_item(ICLASS_ARMOUR, ARM_CHAIN_MAIL, {.flags = plusses | elven | IFLAG_CURSED, .plus = 2}), 1, 212},
        {"-2 robe", make_item(ICLASS_ARMOUR, ARM_ROBE, {.flags = plusses, .plus = -2}), 1, 4},
        // Ego 4 is worth a factor 2.
        {"cloak of ego 4", with_special(make_item(ICLASS_ARMOUR, ARM_CLOAK, {.flags = kind}), 4), 1, 20},
        {"unknown wand", make_item(ICLASS_WAND, WAND_FIREBALL), 1, 200},
        {"wand of teleportation", make_item(ICLASS_WAND, WAND_TELEPORTATION, {.flags = kind, .plus = 3}), 1, 250},
        {"wand of fireball (5)", make_item(ICLASS_WAND, WAND_FIREBALL, {.flags = known, .plus = 5}), 1, 200},
        {"empty wand of fireball", make_item(ICLASS_WAND, WAND_FIREBALL, {.flags = known}), 1, 150},
        {"bread rations", make_item(ICLASS_FOOD, FOOD_BREAD_RATION), 3, 120},
        {"royal jelly", make_item(ICLASS_FOOD, FOOD_ROYAL_JELLY), 1, 120},
        {"unknown scroll", make_item(ICLASS_SCROLL, SCR_ACQUIREMENT), 1, 10},
        {"scroll of acquirement", make_item(ICLASS_SCROLL, SCR_ACQUIREMENT, {.flags = kind}), 1, 520},
        {"cursed unidentified ring", make_item(ICLASS_JEWELLERY, RING_HUNGER, {.flags = IFLAG_CURSED}), 1, 40},
        {"identified ring of hunger", make_item(ICLASS_JEWELLERY, RING_HUNGER, {.flags = known}), 1, 1},
        {"+3 ring of protection", make_item(ICLASS_JEWELLERY, RING_PROTECTION, {.flags = known, .plus = 3}), 1, 280},
        {"+3 ring of protection, plusses unknown",
         make_item(ICLASS_JEWELLERY, RING_PROTECTION, {.flags = kind, .plus = 3}), 1, 70},
        {"+2 +3 ring of slaying", make_item(ICLASS_JEWELLERY, RING_SLAYING, {.flags = known, .plus = 2, .plus2 = 3}),
         1, 560},
        {"-2 ring of strength", make_item(ICLASS_JEWELLERY, RING_STRENGTH, {.flags = known, .plus = -2}), 1, 70},
        {"amulet of the gourmand", make_item(ICLASS_JEWELLERY, AMU_THE_GOURMAND, {.flags = kind}), 1, 245},
        {"unknown potion", make_item(ICLASS_POTION, POT_EXPERIENCE), 2, 18},
        {"potion of experience", make_item(ICLASS_POTION, POT_EXPERIENCE, {.flags = kind}), 1, 500},
        {"unknown book", make_item(ICLASS_BOOK, 3), 1, 150},
        {"known book", make_item(ICLASS_BOOK, 3, {.flags = kind}), 1, 150 + 50 * book_rarity(3)},
        {"unknown staff", make_item(ICLASS_STAFF, STAFF_FIRE), 1, 120},
        {"staff of fire", make_item(ICLASS_STAFF, STAFF_FIRE, {.flags = kind}), 1, 250},
        {"rod of striking, charge 950",
         make_item(ICLASS_STAFF, STAFF_STRIKING, {.flags = known, .plus = 900, .plus2 = 950}), 1, 600},
        {"the Orb", make_item(ICLASS_ORB, 0), 1, 250000},
        {"unknown horn of Geryon", make_item(ICLASS_MISC, MISC_HORN_OF_GERYON), 1, 1000},
        {"horn of Geryon", make_item(ICLASS_MISC, MISC_HORN_OF_GERYON, {.flags = kind}), 1, 5000},
        {"empty ebony casket", make_item(ICLASS_MISC, MISC_EMPTY_EBONY_CASKET, {.flags = kind}), 1, 20},
        {"gold counts 1 a piece", make_item(ICLASS_GOLD, 0), 50, 50},
        {"a corpse", make_item(ICLASS_CORPSE, 0), 1, 1},
    };
    for (const value_case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is const, while item_gold_value may change the item it is given, so a copy is
        // valued. The quantity is set here because it is kept as a separate column of the case.
        item_record copy = c.item;
        copy.quantity = static_cast<short>(c.quantity);
        EXPECT_EQ(item_gold_value(copy, false), c.expected);
    }
}

TEST_F(item_values, a_known_kind_counts_from_the_identification_table) {
    item_record ring = make_item(ICLASS_JEWELLERY, RING_INVISIBILITY);
    // The ring carries no flags and is never changed in this test; the rise from 50 to 700 comes
    // from the table entry alone.
    EXPECT_EQ(item_gold_value(ring, false), 50);
    set_kind_id_state(ICLASS_JEWELLERY, RING_INVISIBILITY, ID_KNOWN);
    EXPECT_EQ(item_gold_value(ring, false), 700);
}

TEST_F(item_values, as_identified_values_the_copy_with_every_bit_set) {
    item_record dagger = make_item(ICLASS_WEAPON, WPN_DAGGER, {.plus = 2});
    // Gives 38, the same as the dagger with known plusses in the table above, although this one
    // starts with no flags set.
    EXPECT_EQ(item_gold_value(dagger, true), 38);
    // The flags are set on the very item passed in and stay set after the call. A caller that
    // still needs the old flags has to pass a copy.
    EXPECT_EQ(dagger.flags & IFLAG_FULLY_KNOWN, IFLAG_FULLY_KNOWN);
}

// The ring of Shadows: evasion 4, accuracy -3, negative energy 1 and see invisible.
item_record ring_of_shadows(unsigned flags) {
    // The sword below also has colour 8, so colour alone does not pick the artefact; the flag and
    // the base item matter too.
    return make_item(ICLASS_JEWELLERY, RING_INVISIBILITY, {.flags = IFLAG_UNRANDART | flags, .colour = 8});
}

TEST_F(item_values, artefacts_add_the_worth_of_their_properties) {
    // 10 + 3 x (4 - 3) + 5 x (1 + 1) + 10.
    EXPECT_EQ(artefact_gold_value(ring_of_shadows(0)), 33);
    item_record known_ring = ring_of_shadows(kind);
    // The artefact's worth of 33 is added to 100 before the factor 7, which gives 931.
    EXPECT_EQ(item_gold_value(known_ring, false), 7 * (100 + 33));
    item_record unknown_ring = ring_of_shadows(0);
    // The same 50 as a plain unknown ring, so nothing hints that it is an artefact. Weapons
    // differ, as the last check shows.
    EXPECT_EQ(item_gold_value(unknown_ring, false), 50);

    // Bloodbane: a +7 +8 vorpal long sword, berserk and anger: worth 10 + 5 - 3.
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD,
                                  {.flags = IFLAG_UNRANDART | known, .plus = 7, .plus2 = 8, .colour = 8});
    // The +7 and +8 are not part of this sum; they enter through the steps of the full price
    // below.
    EXPECT_EQ(artefact_gold_value(sword), 12);
    // 45 x 30 / 10 = 135; (135 + 14) x 31 / 10 = 461; (461 + 16) x 34 / 10 = 1621; + 7 x 12.
    EXPECT_EQ(item_gold_value(sword, false), 1705);
    // Clears only the kind and plusses bits. The artefact flag stays, which is why 50 is still
    // added to the base of 45.
    sword.flags &= ~known;
    // Unknown: base 45, no plusses, 50 for the artefact.
    EXPECT_EQ(item_gold_value(sword, false), 95);
}

}  // namespace
