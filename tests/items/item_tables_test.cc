/*
 * Pins the item property tables to a second, hand-written copy of their values. The weapon,
 * missile, armour and food tests build the lookup indexes, compare the table sizes and then fetch
 * a row for each expected kind and check it field by field. Further tests check the index itself,
 * the null result for kinds outside a table, and the names with their fallback texts. A deliberate
 * change to a property row must therefore be made in the matching case array as well.
 */
#include "items/item_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/item_kind_names.h"
#include "items/item_properties.h"

namespace {

// One expected weapon. The arrays below fill this struct by position, so the member order must
// match the column order; swapping two int members would still compile and compare the wrong
// fields. All members but rarity mirror fields of the property row; rarity is checked through
// weapon_rarity instead. In the launcher rows ammo_kind agrees with the kind numbers in
// missile_cases, for example bow 1 and arrow 1, or blowgun 4 and needle 4.
struct weapon_case {
    int kind;
    const char* name;
    int damage, to_hit, speed, mass, strength_share, skill, hands, size, ammo_kind, throwable, damage_type,
        acquire_weight, rarity;
};

// Kind order, as the rows are written in the rules.
const weapon_case weapon_cases[] = {
    {0, "club", 5, 3, 13, 50, 7, 5, 0, 2, 10, 1, 0x1001, 0, 10},
    {1, "mace", 8, 3, 14, 120, 8, 5, 0, 2, 10, 0, 0x1001, 10, 9},
    {2, "flail", 9, 2, 15, 130, 8, 5, 0, 2, 10, 0, 0x1001, 10, 8},
    {3, "dagger", 4, 6, 10, 20, 1, 1, 0, 1, 10, 1, 0x6006, 10, 10},
    {4, "morningstar", 10, -1, 15, 140, 8, 5, 0, 3, 10, 0, 0x3005, 10, 7},
    {5, "short sword", 6, 4, 11, 80, 2, 1, 0, 2, 10, 0, 0x2006, 10, 8},
    {6, "long sword", 10, 1, 14, 160, 3, 2, 0, 3, 10, 0, 0x2002, 10, 7},
    {7, "great sword", 16, -3, 17, 250, 6, 2, 2, 4, 10, 0, 0x2002, 10, 6},
    {8, "scimitar", 11, -1, 14, 170, 3, 2, 0, 3, 10, 0, 0x2002, 10, 6},
    {9, "hand axe", 7, 3, 13, 80, 6, 4, 0, 2, 10, 1, 0x4002, 10, 9},
    {10, "battleaxe", 17, -4, 18, 250, 8, 4, 2, 4, 10, 0, 0x4002, 10, 6},
    {11, "spear", 6, 3, 12, 50, 3, 6, 1, 2, 10, 1, 0x3004, 10, 8},
    {12, "halberd", 13, -3, 16, 200, 5, 6, 2, 4, 10, 0, 0x4006, 10, 5},
    {13, "sling", 0, 2, 11, 20, 1, 8, 1, 1, 0, 0, 0x0000, 10, 8},
    {14, "bow", 3, 1, 11, 90, 2, 9, 2, 3, 1, 0, 0x0000, 10, 8},
    {15, "crossbow", 5, 4, 15, 150, 8, 10, 2, 3, 2, 0, 0x0000, 10, 6},
    {16, "hand crossbow", 3, 4, 15, 70, 5, 10, 1, 2, 3, 0, 0x0000, 10, 4},
    {17, "glaive", 15, -3, 18, 200, 6, 6, 2, 4, 10, 0, 0x4002, 10, 5},
    {18, "quarterstaff", 9, 2, 12, 180, 7, 7, 3, 4, 10, 0, 0x1001, 10, 9},
    {19, "scythe", 14, -4, 20, 220, 7, 6, 2, 4, 10, 0, 0x2002, 10, 2},
    {20, "giant club", 18, -6, 19, 330, 10, 5, 2, 5, 10, 0, 0x1001, 0, 1},
    {21, "giant spiked club", 20, -7, 20, 350, 10, 5, 2, 5, 10, 0, 0x3005, 0, 1},
    {22, "eveningstar", 12, -1, 15, 180, 8, 5, 0, 3, 10, 0, 0x3005, 2, 0},
    {23, "quick blade", 5, 6, 7, 50, 0, 1, 0, 1, 10, 0, 0x6006, 2, 0},
    {24, "katana", 13, 2, 13, 160, 3, 2, 1, 3, 10, 0, 0x2002, 2, 0},
    {25, "executioner's axe", 20, -6, 20, 280, 9, 4, 2, 4, 10, 0, 0x4002, 2, 0},
    {26, "double sword", 15, -2, 16, 220, 5, 2, 1, 3, 10, 0, 0x2002, 2, 0},
    {27, "triple sword", 19, -4, 19, 260, 6, 2, 2, 4, 10, 0, 0x2002, 2, 0},
    {28, "hammer", 7, 3, 13, 90, 7, 5, 0, 2, 10, 0, 0x1001, 0, 8},
    {29, "ancus", 9, 2, 14, 120, 8, 5, 0, 3, 10, 0, 0x1001, 10, 2},
    {30, "whip", 4, 2, 13, 30, 2, 5, 0, 3, 10, 0, 0x5008, 0, 4},
    {31, "sabre", 7, 4, 12, 90, 2, 1, 0, 2, 10, 0, 0x2006, 10, 8},
    {32, "demon blade", 13, -1, 15, 200, 4, 2, 0, 3, 10, 0, 0x2002, 2, 0},
    {33, "demon whip", 10, 1, 13, 30, 2, 5, 0, 3, 10, 0, 0x5008, 2, 0},
    {34, "demon trident", 13, 0, 14, 160, 4, 6, 1, 3, 10, 0, 0x3004, 2, 0},
    {35, "broad axe", 14, -2, 17, 230, 8, 4, 1, 3, 10, 0, 0x4002, 10, 4},
    {36, "war axe", 11, 0, 16, 180, 7, 4, 0, 3, 10, 0, 0x4002, 10, 7},
    {37, "trident", 9, 2, 14, 160, 4, 6, 1, 3, 10, 0, 0x3004, 10, 6},
    {38, "spiked flail", 12, -2, 16, 190, 8, 5, 0, 3, 10, 0, 0x3005, 10, 4},
    {39, "great mace", 16, -4, 18, 270, 9, 5, 2, 4, 10, 0, 0x1001, 10, 3},
    {40, "dire flail", 13, -3, 14, 240, 9, 5, 3, 3, 10, 0, 0x3005, 10, 2},
    {41, "knife", 3, 5, 10, 10, 1, 1, 0, 1, 10, 0, 0x6006, 0, 0},
    {42, "blowgun", 0, 2, 10, 20, 0, 11, 1, 1, 4, 0, 0x0000, 0, 5},
    {43, "falchion", 8, 2, 13, 170, 4, 2, 0, 3, 10, 0, 0x2002, 10, 7},
    {44, "blessed blade", 14, 0, 14, 200, 4, 2, 0, 3, 10, 0, 0x2002, 0, 0},
    {45, "longbow", 6, 0, 12, 120, 3, 9, 2, 4, 1, 0, 0x0000, 10, 2},
    {46, "lajatang", 14, -3, 14, 200, 3, 7, 3, 4, 10, 0, 0x2002, 2, 0},
    {47, "lochaber axe", 18, -6, 20, 200, 8, 6, 2, 4, 10, 0, 0x4002, 2, 1},
};

// Expected missile, filled by position like weapon_case.
struct missile_case {
    int kind;
    const char* name;
    int damage, mass, throwable;
};

// Kinds run from 0 to 8 without a gap or repeat. Together with the size check in the test, this
// means no missile row can go uncompared.
const missile_case missile_cases[] = {
    {0, "stone", 4, 2, 1},
    {1, "arrow", 7, 5, 0},
    {2, "bolt", 9, 5, 0},
    {3, "dart", 5, 3, 1},
    {4, "needle", 0, 1, 0},
    {5, "large rock", 20, 600, 1},
    {6, "sling bullet", 6, 4, 0},
    {7, "javelin", 10, 80, 1},
    {8, "throwing net", 0, 30, 1},
};

// Expected armour, with the wearable sizes given as an inclusive-looking pair where min_size is
// never above max_size in the rows below.
struct armour_case {
    int kind;
    const char* name;
    int ac, evasion, mass, light, slot, min_size, max_size;
};

// Evasion is 0 or negative in each row, so a positive number here would most likely be a slip of
// the sign. Plate mail, kind 7, reads as ac 10, evasion -6 and mass 650.
const armour_case armour_cases[] = {
    {0, "robe", 2, 0, 60, 1, 6, 1, 5},
    {1, "leather armour", 3, -1, 150, 1, 6, 2, 3},
    {2, "ring mail", 4, -2, 250, 0, 6, 2, 3},
    {3, "scale mail", 5, -3, 350, 0, 6, 2, 3},
    {4, "chain mail", 6, -4, 400, 0, 6, 2, 3},
    {5, "splint mail", 8, -5, 550, 0, 6, 3, 3},
    {6, "banded mail", 7, -5, 500, 0, 6, 3, 3},
    {7, "plate mail", 10, -6, 650, 0, 6, 3, 3},
    {8, "shield", 5, -1, 150, 0, 5, 2, 5},
    {9, "cloak", 1, 0, 40, 1, 1, 1, 5},
    {10, "helmet", 1, 0, 80, 0, 2, 2, 3},
    {11, "gloves", 1, 0, 20, 1, 3, 2, 3},
    {12, "boots", 1, 0, 30, 1, 4, 2, 3},
    {13, "buckler", 3, 0, 90, 1, 5, 1, 3},
    {14, "large shield", 7, -2, 230, 0, 5, 3, 6},
    {15, "dragon hide", 3, -3, 350, 0, 6, 1, 6},
    {16, "troll hide", 2, -1, 220, 1, 6, 1, 6},
    {17, "crystal plate mail", 14, -8, 1200, 0, 6, 3, 3},
    {18, "dragon armour", 8, -3, 350, 0, 6, 1, 6},
    {19, "troll leather armour", 4, -1, 220, 1, 6, 1, 6},
    {20, "ice dragon hide", 4, -3, 350, 0, 6, 1, 6},
    {21, "ice dragon armour", 9, -3, 350, 0, 6, 1, 6},
    {22, "steam dragon hide", 2, 0, 120, 1, 6, 1, 6},
    {23, "steam dragon armour", 4, 0, 120, 1, 6, 1, 6},
    {24, "mottled dragon hide", 3, -1, 150, 1, 6, 1, 6},
    {25, "mottled dragon armour", 5, -1, 150, 1, 6, 1, 6},
    {26, "storm dragon hide", 4, -4, 600, 0, 6, 1, 6},
    {27, "storm dragon armour", 10, -5, 600, 0, 6, 1, 6},
    {28, "gold dragon hide", 5, -5, 1100, 0, 6, 1, 6},
    {29, "gold dragon armour", 13, -9, 1100, 0, 6, 1, 6},
    {30, "animal skin", 2, 0, 100, 1, 6, 1, 6},
    {31, "swamp dragon hide", 3, -2, 200, 0, 6, 1, 6},
    {32, "swamp dragon armour", 7, -2, 200, 0, 6, 1, 6},
    {33, "studded leather armour", 4, -1, 180, 1, 6, 2, 3},
    {34, "cap", 0, 0, 40, 1, 2, 1, 4},
    {35, "centaur barding", 4, -2, 100, 1, 4, 3, 3},
    {36, "naga barding", 4, -2, 100, 1, 4, 3, 3},
};

// Expected food. The two diet modifiers stand next to each other and have the same type, so the
// compiler will not notice if they are swapped.
struct food_case {
    int kind;
    const char* name;
    int nutrition, carnivore_mod, herbivore_mod, mass, turns;
};

// In each row the diet modifiers have opposite signs or are both 0: a meat ration has 500 and
// -1500, a pizza 0 and 0. Eating takes 1 turn except for the two rations with 4 and the chunk with
// 3.
const food_case food_cases[] = {
    {0, "meat ration", 5000, 500, -1500, 80, 4},
    {1, "bread ration", 4400, -1500, 750, 80, 4},
    {2, "pear", 700, -250, 300, 20, 1},
    {3, "apple", 700, -250, 300, 20, 1},
    {4, "choko", 600, -200, 250, 30, 1},
    {5, "honeycomb", 2000, 0, 0, 40, 1},
    {6, "royal jelly", 4000, 0, 0, 55, 1},
    {7, "snozzcumber", 1500, -500, 500, 50, 1},
    {8, "pizza", 1500, 0, 0, 40, 1},
    {9, "apricot", 700, -250, 300, 15, 1},
    {10, "orange", 1000, -350, 400, 20, 1},
    {11, "banana", 1000, -350, 400, 20, 1},
    {12, "strawberry", 200, -80, 100, 5, 1},
    {13, "rambutan", 600, -200, 250, 10, 1},
    {14, "lemon", 1000, -350, 400, 20, 1},
    {15, "grape", 100, -40, 50, 2, 1},
    {16, "sultana", 70, -30, 30, 1, 1},
    {17, "lychee", 600, -200, 250, 10, 1},
    {18, "beef jerky", 800, 100, -250, 20, 1},
    {19, "cheese", 1200, 0, 0, 40, 1},
    {20, "sausage", 1500, 150, -400, 40, 1},
    {21, "chunk", 1000, 100, -500, 100, 3},
};

TEST(item_tables, weapon_rows_match_by_kind) {
    // The lookups go through the index, so it has to be built first. Each row test does this for
    // itself and can then run alone or in any order.
    build_property_indexes();
    // Catches a row added to only one of the two tables. The loop alone would miss an extra row in
    // the property table, since it visits just the kinds listed here. ASSERT ends the test at
    // once, as comparing further would add only noise.
    ASSERT_EQ(std::size(weapon_cases), weapon_property_table.size());
    for (const auto& c : weapon_cases) {
        SCOPED_TRACE(c.name);
        const weapon_property_row* row = weapon_property(c.kind);
        // Must be ASSERT rather than EXPECT, because the lines below dereference the row and a
        // null pointer would crash the whole test program.
        ASSERT_NE(row, nullptr);
        // Shows that the index led to the right row; without it, a wrong row would show up only as
        // a string of puzzling field mismatches.
        EXPECT_EQ(row->kind, c.kind);
        // Compares the text; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(row->name, c.name);
        EXPECT_EQ(row->damage, c.damage);
        EXPECT_EQ(row->to_hit, c.to_hit);
        EXPECT_EQ(row->speed, c.speed);
        EXPECT_EQ(row->mass, c.mass);
        EXPECT_EQ(row->strength_share, c.strength_share);
        EXPECT_EQ(row->skill, c.skill);
        EXPECT_EQ(row->hands, c.hands);
        EXPECT_EQ(row->size, c.size);
        EXPECT_EQ(row->ammo_kind, c.ammo_kind);
        EXPECT_EQ(row->throwable, c.throwable);
        // The whole number is compared, so a difference in a single bit fails, as between 0x2002
        // and 0x2006.
        EXPECT_EQ(row->damage_type, c.damage_type);
        EXPECT_EQ(row->acquire_weight, c.acquire_weight);
        // Looked up by kind through a function of its own, so this also checks that rarity lines
        // up with the same kind as the row.
        EXPECT_EQ(weapon_rarity(c.kind), c.rarity);
    }
}

TEST(item_tables, missile_rows_match_by_kind) {
    build_property_indexes();
    // A new missile needs a row in both tables, or the test stops here.
    ASSERT_EQ(std::size(missile_cases), missile_property_table.size());
    for (const auto& c : missile_cases) {
        SCOPED_TRACE(c.name);
        // The trace above adds the missile's name to a failure, which would otherwise show only
        // the numbers.
        const missile_property_row* row = missile_property(c.kind);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, c.kind);
        EXPECT_STREQ(row->name, c.name);
        EXPECT_EQ(row->damage, c.damage);
        EXPECT_EQ(row->mass, c.mass);
        EXPECT_EQ(row->throwable, c.throwable);
    }
}

TEST(item_tables, armour_rows_match_by_kind) {
    build_property_indexes();
    // As with weapons, this is what finds an armour row that has no expected case.
    ASSERT_EQ(std::size(armour_cases), armour_property_table.size());
    for (const auto& c : armour_cases) {
        SCOPED_TRACE(c.name);
        // Fetched by kind, not by position, since the first stored armour row is not kind 0.
        const armour_property_row* row = armour_property(c.kind);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, c.kind);
        EXPECT_STREQ(row->name, c.name);
        EXPECT_EQ(row->ac, c.ac);
        EXPECT_EQ(row->evasion, c.evasion);
        EXPECT_EQ(row->mass, c.mass);
        EXPECT_EQ(row->light, c.light);
        EXPECT_EQ(row->slot, c.slot);
        EXPECT_EQ(row->min_size, c.min_size);
        EXPECT_EQ(row->max_size, c.max_size);
    }
}

TEST(item_tables, food_rows_match_by_kind) {
    build_property_indexes();
    // Guards against a food row that the loop below would never ask for.
    ASSERT_EQ(std::size(food_cases), food_property_table.size());
    for (const auto& c : food_cases) {
        SCOPED_TRACE(c.name);
        // The kind comes from the case, so a food stored under the wrong kind fails on its name
        // and values.
        const food_property_row* row = food_property(c.kind);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, c.kind);
        EXPECT_STREQ(row->name, c.name);
        EXPECT_EQ(row->nutrition, c.nutrition);
        EXPECT_EQ(row->carnivore_mod, c.carnivore_mod);
        EXPECT_EQ(row->herbivore_mod, c.herbivore_mod);
        EXPECT_EQ(row->mass, c.mass);
        EXPECT_EQ(row->turns, c.turns);
    }
}

// The rows are stored out of kind order, so a lookup that skipped the index would fail above;
// here the index itself must send each kind of a table to a row of its own.
TEST(item_tables, index_is_a_bijection_per_table) {
    // The index is read directly here, so it must be filled before the loop.
    build_property_indexes();
    struct span_case { int base, count; };
    // The four tables share one index array, each with its own base; the slot of a kind is base +
    // kind.
    for (const auto& t : {span_case{WEAPON_INDEX_BASE, NUM_WEAPONS}, span_case{MISSILE_INDEX_BASE, NUM_MISSILES},
                          span_case{ARMOUR_INDEX_BASE, NUM_ARMOURS}, span_case{FOOD_INDEX_BASE, NUM_FOODS}}) {
        std::set<int> rows;
        for (int kind = 0; kind < t.count; ++kind)
            rows.insert(property_row_index[t.base + kind]);
        // A set drops duplicates, so its size equals the count only if no two kinds share a row.
        // With four kinds sent to rows 0, 1, 2 and 2, the size is 3 and the check fails.
        EXPECT_EQ(static_cast<int>(rows.size()), t.count);
        // Distinct rows could still point past the table: 0, 1, 2 and 5 have the right size, but
        // the largest is 5 rather than 3. The set is ordered, so rbegin is its largest entry, and
        // it exists only if the count is above 0.
        EXPECT_EQ(*rows.rbegin(), t.count - 1);
    }
    // If the first row were kind 0 in these tables, a lookup using the kind as a row number could
    // pass unnoticed. These two lines keep the claim about storage order true.
    EXPECT_NE(weapon_property_table[0].kind, 0);
    EXPECT_NE(armour_property_table[0].kind, 0);
}

TEST(item_tables, kinds_outside_a_table_find_no_row) {
    // A negative kind must be turned away before it is added to a base, since the sum would fall
    // outside the table's own part of the shared index.
    for (int kind : {-1, 255, 1000}) {
        EXPECT_EQ(weapon_property(kind), nullptr);
        EXPECT_EQ(missile_property(kind), nullptr);
        EXPECT_EQ(armour_property(kind), nullptr);
        EXPECT_EQ(food_property(kind), nullptr);
    }
    // One past the last kind is the tightest upper bound. As the tables share an index array, such
    // a kind could otherwise read a slot that belongs to another table.
    EXPECT_EQ(weapon_property(NUM_WEAPONS), nullptr);
    EXPECT_EQ(missile_property(NUM_MISSILES), nullptr);
    EXPECT_EQ(armour_property(NUM_ARMOURS), nullptr);
    EXPECT_EQ(food_property(NUM_FOODS), nullptr);
}

// Holds a pointer to the function under test, so one loop can cover all name functions that take
// an int and return a C string.
struct kind_name_case {
    const char* (*name_of)(int);
    int kind;
    const char* expected;
};

// Pairs ordinary names with out-of-range kinds to pin the fallbacks. Jewellery has unnamed kinds
// inside its range as well, such as 24 and 34. Miscellaneous items have two fallbacks: 22 is
// "buggy" but 23 is "very buggy". Fixed artefacts are named at 181 and 195, while 180 and 196,
// just outside, get the fallback. A scroll name keeps its numeral, as in "enchant weapon III", but
// the fourth destruction staff is plain "destruction".
const kind_name_case kind_name_cases[] = {
    {wand_kind_name, WAND_FLAME, "flame"},
    {wand_kind_name, WAND_DISINTEGRATION, "disintegration"},
    {wand_kind_name, NUM_WANDS, "bugginess"},
    {scroll_kind_name, SCR_ENCHANT_WEAPON_III, "enchant weapon III"},
    {scroll_kind_name, NUM_SCROLLS, "bugginess"},
    {potion_kind_name, POT_RESISTANCE, "resistance"},
    {potion_kind_name, -1, "bugginess"},
    {staff_kind_name, STAFF_CHANNELING, "channeling"},
    {staff_kind_name, STAFF_DESTRUCTION_IV, "destruction"},
    {staff_kind_name, NUM_STAVES, "bugginess"},
    {jewellery_kind_name, RING_TELEPORT_CONTROL, "ring of teleport control"},
    {jewellery_kind_name, 24, "buggy jewellery"},
    {jewellery_kind_name, 34, "buggy jewellery"},
    {jewellery_kind_name, AMU_RAGE, "amulet of rage"},
    {jewellery_kind_name, AMU_RESIST_MUTATION, "amulet of resist mutation"},
    {jewellery_kind_name, NUM_JEWELLERY, "buggy jewellery"},
    {book_kind_name, BOOK_MORPHOLOGY, "Morphology"},
    {book_kind_name, NUM_BOOK_KINDS, "Bugginess"},
    {misc_kind_name, MISC_DISC_OF_STORMS, "disc of storms"},
    {misc_kind_name, MISC_DECK_OF_DEFENSE, "deck of defense"},
    {misc_kind_name, MISC_RUNE_OF_ZOT, "buggy miscellaneous item"},
    {misc_kind_name, 22, "buggy miscellaneous item"},
    {misc_kind_name, 23, "very buggy miscellaneous item"},
    {rune_kind_name, RUNE_ABYSSAL, "abyssal"},
    {rune_kind_name, 4, "buggy"},
    {fixed_artefact_name, 181, "Singing Sword"},
    {fixed_artefact_name, 195, "Staff of Wucad Mu"},
    {fixed_artefact_name, 180, "Gorvane's Buggy Bola"},
    {fixed_artefact_name, 196, "Gorvane's Buggy Bola"},
    {fixed_artefact_appearance, 188, "great serpentine sword"},
    {fixed_artefact_appearance, 0, "buggy bola"},
};

TEST(item_tables, kind_names_and_their_fallbacks) {
    for (const auto& c : kind_name_cases) {
        SCOPED_TRACE(c.expected);
        // The fallback is a real string and not null, so callers can print the result without a
        // check.
        EXPECT_STREQ(c.name_of(c.kind), c.expected);
    }
}

}  // namespace
