/*
 * Checks the arithmetic of spell power, failure chance and hunger, and the words and bars that
 * show them. The fixture starts from cleared globals with intelligence and strength at 10, and
 * equip() writes items straight into the pack and an equipment slot. The tests then change the
 * global player and compare exact integers, so each division cuts its fraction and the order of
 * the steps matters. Settings carry over within a test, so later expectations rest on earlier
 * lines.
 */
#include "magic/spell_power.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "magic/spell_table.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

constexpr int magic_dart = 5, bolt_of_fire = 15, bolt_of_cold = 16, throw_flame = 26, lesser_healing = 38,
              dragon_form = 155, conjure_flame = 13, haste = 22;

class spell_power_rules : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        init_spell_index();
        you.intel = 10;
        you.strength = 10;
    }
    // Items worn at once need different pack slots, since a second item in the same pack slot
    // overwrites the first. An empty equipment slot holds -1, hence the signed type.
    static void equip(int slot, int pack_slot, const item_record& item) {
        you.inventory[pack_slot] = item;
        you.equipment[slot] = static_cast<signed char>(pack_slot);
    }
};

TEST_F(spell_power_rules, an_untrained_caster_of_a_first_level_spell) {
    EXPECT_EQ(spell_power(magic_dart, true, false), 0);
    // 60 - 2 x 10 for intelligence + 3 = 43, which the mapping lifts to 45.
    EXPECT_EQ(spell_failure_chance(magic_dart), 45);
    EXPECT_STREQ(failure_rate_word(spell_failure_chance(magic_dart)), "Fair");
}

TEST_F(spell_power_rules, the_failure_mapping_table) {
    // Many pairs stand on the two sides of a step: 42 still gives 45, while 41 gives 43. From 45
    // up the chance is unchanged; below that it falls more slowly than the raw value, so -100
    // still gives 10, and 0 is reached only at -181.
    const int cases[][2] = {{1000, 1000}, {45, 45}, {44, 45}, {42, 45}, {41, 43}, {38, 43}, {37, 41}, {35, 41},
                            {34, 40}, {28, 38}, {27, 36}, {22, 36}, {21, 34}, {10, 32}, {9, 30}, {2, 30}, {1, 28},
                            {-7, 28}, {-8, 26}, {-13, 24}, {-100, 10}, {-101, 8}, {-180, 2}, {-181, 0}, {-999, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(map_failure_chance(c[0]), c[1]);
    }
}

TEST_F(spell_power_rules, success_words_by_failure_chance) {
    // Neighbouring rows stand on the edges of a word: 78 is still Terrible and 77 is Cruddy.
    // Useless needs the full 100 and Perfect exactly 0.
    const struct {
        int percent;
        const char* word;
    } cases[] = {{100, "Useless"}, {99, "Terrible"}, {78, "Terrible"}, {77, "Cruddy"}, {72, "Cruddy"},
                 {71, "Bad"},      {65, "Bad"},      {64, "Very Poor"}, {60, "Very Poor"}, {59, "Poor"},
                 {51, "Poor"},     {50, "Fair"},     {41, "Fair"},     {40, "Good"},      {36, "Good"},
                 {35, "Very Good"}, {29, "Very Good"}, {28, "Great"},   {23, "Great"},     {22, "Excellent"},
                 {1, "Excellent"}, {0, "Perfect"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_STREQ(failure_rate_word(c.percent), c.word);
    }
}

TEST_F(spell_power_rules, power_sums_skill_shares_then_intelligence_then_diminishes) {
    struct row {
        int spellcasting, conjurations, fire, intel;
        int spell;
        int power;
    } rows[] = {
        {10, 0, 0, 10, magic_dart, 5},         // spellcasting / 2
        {10, 6, 0, 10, magic_dart, 17},        // + 6 x 2 / 1
        {10, 6, 5, 10, bolt_of_fire, 16},      // + 6 x 2 / 2 + 5 x 2 / 2
        {10, 6, 5, 15, bolt_of_fire, 24},      // x 15 / 10
        {27, 27, 27, 30, bolt_of_fire, 112},   // 201: 50 + 151 / 2 = 125, then 100 + 25 / 2
        {27, 27, 27, 10, bolt_of_fire, 58},    // 67: 50 + 17 / 2
        {8, 0, 0, 10, lesser_healing, 4},      // Holy alone: no school share
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.power);
        // Each row sets all four values, so no row depends on the one before. School skills count
        // double and are then divided by the spell's number of schools, so a second school shares
        // the weight instead of adding to it.
        you.skills[SKILL_SPELLCASTING] = static_cast<unsigned char>(r.spellcasting);
        you.skills[SKILL_CONJURATIONS] = static_cast<unsigned char>(r.conjurations);
        you.skills[SKILL_FIRE_MAGIC] = static_cast<unsigned char>(r.fire);
        you.intel = static_cast<signed char>(r.intel);
        EXPECT_EQ(spell_power(r.spell, true, false), r.power);
    }
}

TEST_F(spell_power_rules, fire_and_ice_items_push_against_each_other) {
    you.skills[SKILL_FIRE_MAGIC] = 10;
    const int plain = spell_power(throw_flame, true, false);
    EXPECT_EQ(plain, 10);
    equip(EQ_LEFT_RING, 0, make_item(ICLASS_JEWELLERY, RING_FIRE));
    equip(EQ_RIGHT_RING, 1, make_item(ICLASS_JEWELLERY, RING_FIRE));
    equip(EQ_WEAPON, 2, make_item(ICLASS_STAFF, STAFF_FIRE));
    EXPECT_EQ(spell_power_enhancers(SCHOOL_FIRE), 3);
    EXPECT_EQ(spell_power_enhancers(SCHOOL_ICE), -3);
    // Each enhancer multiplies by 15 / 10 and cuts the fraction before the next one: 10, 15, 22,
    // 33.
    EXPECT_EQ(spell_power(throw_flame, true, false), 10 * 15 / 10 * 15 / 10 * 15 / 10);
    // The last argument true leaves the enhancers out.
    EXPECT_EQ(spell_power(throw_flame, true, true), plain);
    equip(EQ_WEAPON, 2, make_item(ICLASS_STAFF, STAFF_COLD));
    // Two fire rings less one cold staff leave 1. For ice the same items come to -1, which halves
    // the 10 of Bolt of Cold below.
    EXPECT_EQ(spell_power_enhancers(SCHOOL_FIRE), 1);
    you.skills[SKILL_ICE_MAGIC] = 10;
    EXPECT_EQ(spell_power(bolt_of_cold, true, false), 10 / 2);
}

TEST_F(spell_power_rules, enhancers_of_holy_and_of_the_shadow_item) {
    EXPECT_EQ(spell_power_enhancers(SCHOOL_HOLY), 0);
    you.special_wield = 50;
    EXPECT_EQ(spell_power_enhancers(SCHOOL_HOLY), -2);
    // The -2 is taken once for the spell, not once for each of its two schools.
    EXPECT_EQ(spell_power_enhancers(SCHOOL_FIRE | SCHOOL_CONJURATION), -2);
    you.special_wield = 0;
    you.species = SPECIES_MUMMY;
    you.experience_level = 26;
    EXPECT_EQ(spell_power_enhancers(SCHOOL_NECROMANCY), 2);
    you.attribute[ATTR_TRANSFORMATION] = TRAN_AIR;
    EXPECT_EQ(spell_power_enhancers(SCHOOL_AIR), 1);
    EXPECT_EQ(spell_power_enhancers(SCHOOL_EARTH), -1);
}

TEST_F(spell_power_rules, armour_weapons_and_shields_raise_the_failure_chance) {
    you.intel = 30;
    you.skills[SKILL_SPELLCASTING] = 27;
    you.skills[SKILL_CONJURATIONS] = 27;
    // 60 - 6 x 58 - 60 + 3 = -345: mapped to 0.
    EXPECT_EQ(spell_failure_chance(magic_dart), 0);
    // Back to the raw 43. Shields add to it before the mapping, which leaves results from 45 up as
    // they are, so the sums below can be read off directly.
    you.intel = 10;
    you.skills[SKILL_SPELLCASTING] = 0;
    you.skills[SKILL_CONJURATIONS] = 0;
    equip(EQ_SHIELD, 3, make_item(ICLASS_ARMOUR, ARM_BUCKLER));
    EXPECT_EQ(spell_failure_chance(magic_dart), 48);  // 43 + 5
    equip(EQ_SHIELD, 3, make_item(ICLASS_ARMOUR, ARM_LARGE_SHIELD));
    // 43 + 30. A troll then gets 10 off this, and blade hands add 20.
    EXPECT_EQ(spell_failure_chance(magic_dart), 73);
    you.species = SPECIES_TROLL;
    EXPECT_EQ(spell_failure_chance(magic_dart), 63);
    you.duration[DURATION_TRANSFORMATION] = 5;
    you.attribute[ATTR_TRANSFORMATION] = TRAN_BLADE_HANDS;
    EXPECT_EQ(spell_failure_chance(magic_dart), 83);
    EXPECT_EQ(spell_failure_chance(haste), 100);  // never above 100
    // Ends the form, so the leather armour below adds to the troll's 63 with the shield and not to
    // 83.
    you.duration[DURATION_TRANSFORMATION] = 0;
    you.attribute[ATTR_TRANSFORMATION] = TRAN_NONE;
    equip(EQ_BODY_ARMOUR, 4, make_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR));
    EXPECT_EQ(spell_failure_chance(magic_dart), 68);  // 63 + 20 - 15
}

// Body armour adds 20 for each point of its evasion penalty, less 15, less the Armour skill
// weighed by strength (10 to 30), with 10 more for dwarven and 20 less for elven make and 10
// less again when the wearer's race made it; a weapon adds half of three times its speed over 36.
// The chance of a first-level dart before them is 43 at intelligence 10 and 3 at 30.
TEST_F(spell_power_rules, body_armour_and_weapon_speed_in_the_failure_chance) {
    struct row {
        const char* name;
        int intel;
        int armour;  // a body armour kind, or -1
        unsigned race = 0;
        int species = SPECIES_HUMAN;
        int armour_skill = 0;
        int strength = 10;
        int weapon = -1;  // a weapon kind, or -1
        int chance = 0;
    };
    // The armour sum is held at 0 or above: a robe gives 0 - 15 and elven leather 20 - 15 - 20,
    // and both leave the chance at 45. The skill rows fit skill x strength / 15: for plate mail 27
    // x 30 / 15 = 54 brings 3 + 120 - 15 = 108 down to 54, while at strength 10 only 18 come off,
    // giving 90.
    const row rows[] = {
        {"nothing worn", 10, -1, 0, SPECIES_HUMAN, 0, 10, -1, 45},
        {"a robe, no penalty", 10, ARM_ROBE, 0, SPECIES_HUMAN, 0, 10, -1, 45},
        {"leather armour, 20 - 15", 10, ARM_LEATHER_ARMOUR, 0, SPECIES_HUMAN, 0, 10, -1, 48},
        {"elven leather armour never lowers the chance", 10, ARM_LEATHER_ARMOUR, ISFLAG_ELVEN, SPECIES_HUMAN, 0, 10, -1,
         45},
        {"leather armour, skill 3 at strength 10", 10, ARM_LEATHER_ARMOUR, 0, SPECIES_HUMAN, 3, 10, -1, 46},
        {"leather armour, skill 3 at strength 30", 10, ARM_LEATHER_ARMOUR, 0, SPECIES_HUMAN, 3, 30, -1, 45},
        {"chain mail, 80 - 15", 30, ARM_CHAIN_MAIL, 0, SPECIES_HUMAN, 0, 10, -1, 68},
        {"plate mail, skill 27 at strength 30", 30, ARM_PLATE_MAIL, 0, SPECIES_HUMAN, 27, 30, -1, 54},
        {"plate mail, strength above 30 counts as 30", 30, ARM_PLATE_MAIL, 0, SPECIES_HUMAN, 27, 45, -1, 54},
        {"plate mail, strength below 10 counts as 10", 30, ARM_PLATE_MAIL, 0, SPECIES_HUMAN, 27, 3, -1, 90},
        {"dwarven chain mail on a human", 30, ARM_CHAIN_MAIL, ISFLAG_DWARVEN, SPECIES_HUMAN, 0, 10, -1, 78},
        {"dwarven chain mail on a dwarf", 30, ARM_CHAIN_MAIL, ISFLAG_DWARVEN, SPECIES_MOUNTAIN_DWARF, 0, 10, -1, 68},
        {"elven chain mail on a human", 30, ARM_CHAIN_MAIL, ISFLAG_ELVEN, SPECIES_HUMAN, 0, 10, -1, 48},
        {"elven chain mail on an elf, mapped", 30, ARM_CHAIN_MAIL, ISFLAG_ELVEN, SPECIES_HIGH_ELF, 0, 10, -1, 43},
        {"orcish chain mail on a hill orc", 30, ARM_CHAIN_MAIL, ISFLAG_ORCISH, SPECIES_HILL_ORC, 0, 10, -1, 58},
        {"orcish chain mail on a human", 30, ARM_CHAIN_MAIL, ISFLAG_ORCISH, SPECIES_HUMAN, 0, 10, -1, 68},
        {"a dagger, speed 10, no penalty", 10, -1, 0, SPECIES_HUMAN, 0, 10, WPN_DAGGER, 45},
        {"a long sword, speed 14", 10, -1, 0, SPECIES_HUMAN, 0, 10, WPN_LONG_SWORD, 46},
        {"a great sword, speed 17", 10, -1, 0, SPECIES_HUMAN, 0, 10, WPN_GREAT_SWORD, 50},
        {"an executioner's axe, speed 20", 10, -1, 0, SPECIES_HUMAN, 0, 10, WPN_EXECUTIONERS_AXE, 55},
        {"plate mail and an executioner's axe", 30, ARM_PLATE_MAIL, 0, SPECIES_HUMAN, 27, 30, WPN_EXECUTIONERS_AXE,
         66},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you.intel = static_cast<signed char>(r.intel);
        you.strength = static_cast<signed char>(r.strength);
        you.species = static_cast<unsigned char>(r.species);
        you.skills[SKILL_ARMOUR] = static_cast<unsigned char>(r.armour_skill);
        // Both slots are emptied first, or a row without armour or a weapon would keep the last
        // row's.
        you.equipment[EQ_BODY_ARMOUR] = -1;
        you.equipment[EQ_WEAPON] = -1;
        if (r.armour >= 0) {
            item_record armour = make_item(ICLASS_ARMOUR, r.armour);
            // The race is set before equip, which copies the item into the pack; a later change to
            // this local would not reach the worn armour.
            set_item_race_bits(armour, r.race);
            equip(EQ_BODY_ARMOUR, 4, armour);
        }
        // A great sword adds (3 x 17 - 36) / 2 = 7, so 43 + 7 = 50. A dagger's 30 - 36 is negative
        // and counts as 0.
        if (r.weapon >= 0)
            equip(EQ_WEAPON, 5, make_item(ICLASS_WEAPON, r.weapon));
        // The mapping comes after the whole sum: elven chain mail on an elf is 3 + 80 - 15 - 20 -
        // 10 = 38, expected as 43.
        EXPECT_EQ(spell_failure_chance(magic_dart), r.chance);
    }
}

TEST_F(spell_power_rules, wizardry_and_prayer_reduce_the_chance) {
    // Without wizardry or a god's help the chance passes through unchanged.
    EXPECT_EQ(reduce_failure_chance(magic_dart, 60), 60);
    equip(EQ_LEFT_RING, 0, make_item(ICLASS_JEWELLERY, RING_WIZARDRY));
    EXPECT_EQ(player_magic_ability(), 3);
    // 100 x 87 / 100 = 87, x 91 / 100 = 79, x 94 / 100 = 74.
    EXPECT_EQ(reduce_failure_chance(magic_dart, 100), 74);
    you.religion = GOD_VEHUMET;
    you.piety = 50;
    you.duration[DURATION_PRAYER] = 3;
    // 67 x 87 / 100 = 58, x 91 / 100 = 52, x 94 / 100 = 48: at least 50.
    EXPECT_EQ(reduce_failure_chance(magic_dart, 100), 50);
    // Vehumet's help, which first turns 100 into 67, does not reach this spell, so only the ring
    // counts.
    EXPECT_EQ(reduce_failure_chance(lesser_healing, 100), 74);
    you.species = SPECIES_RED_DRACONIAN;
    // Drops the god's help, so that the factor for dragon form on a red draconian is applied to
    // the ring's 74 alone.
    you.religion = 0;
    EXPECT_EQ(reduce_failure_chance(dragon_form, 100), 51);  // 74 x 70 / 100
}

TEST_F(spell_power_rules, power_bars_show_the_cap_not_the_power) {
    // The upper limit belongs to its own bar count: 25 is still 4 bars and 26 is 5. A power of 0
    // already shows one bar, while -1 comes back as -1.
    const int bar_cases[][2] = {{-1, -1}, {0, 1}, {5, 1}, {6, 2}, {25, 4}, {26, 5}, {150, 9}, {151, 10}, {999, 10}};
    for (const auto& c : bar_cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(spell_power_to_bars(c[0]), c[1]);
    }
    EXPECT_EQ(spell_power_bar(lesser_healing), "N/A");
    EXPECT_EQ(spell_power_bar(magic_dart), "#...");
    you.skills[SKILL_SPELLCASTING] = 27;
    you.skills[SKILL_CONJURATIONS] = 27;
    you.intel = 20;
    // (13 + 27 x 2) x 20 / 10 = 134, then 50 + 84 / 2 = 92, far over the cap of 25. The bar has 4
    // places because 25 is worth 4 bars, and power past the cap fills no more than those.
    EXPECT_GT(spell_power(magic_dart, true, false), 25);  // power is not clipped to the cap
    EXPECT_EQ(spell_power_bar(magic_dart), "####");
    EXPECT_EQ(spell_power_colour(magic_dart), 15);
    EXPECT_EQ(spell_power_colour(lesser_healing), 8);
    you.skills[SKILL_CONJURATIONS] = 0;
    you.skills[SKILL_SPELLCASTING] = 0;
    EXPECT_EQ(spell_power_colour(conjure_flame), 4);
}

TEST_F(spell_power_rules, hunger_and_its_word) {
    you.intel = 18;
    you.skills[SKILL_SPELLCASTING] = 10;
    // The base goes by spell level, 350 here, and intelligence x Spellcasting comes off it, 18 x
    // 10.
    EXPECT_EQ(spell_hunger(bolt_of_fire), 350 - 180);
    EXPECT_STREQ(spell_hunger_word(bolt_of_fire), "Major");
    EXPECT_EQ(spell_hunger(23), 250 - 180);  // level 4
    EXPECT_STREQ(spell_hunger_word(23), "Moderate");
    // 50 - 180 is below 0, so the hunger stops at 0.
    EXPECT_EQ(spell_hunger(magic_dart), 0);
    EXPECT_STREQ(spell_hunger_word(magic_dart), "None");
    // At Spellcasting 0 the product is 0 whatever the intelligence, so the full 50 is paid.
    you.skills[SKILL_SPELLCASTING] = 0;
    you.intel = 10;
    EXPECT_STREQ(spell_hunger_word(magic_dart), "Moderate");
    EXPECT_STREQ(spell_hunger_word(62), "Extreme");
    you.intel = 26;
    you.skills[SKILL_SPELLCASTING] = 1;
    EXPECT_STREQ(spell_hunger_word(magic_dart), "Minor");  // 50 - 26 = 24
    // State 2 pays no food, so the word is N/A even though the same spell was Minor just before.
    you.undead_state = 2;
    EXPECT_STREQ(spell_hunger_word(magic_dart), "N/A");
}

}  // namespace
