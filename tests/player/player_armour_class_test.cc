/*
 * Checks armour class and evasion against sums done by hand. The tests write straight into the
 * global `you`, through `set_up` and `wear` or field by field, and then ask for the totals. Armour
 * is summed in hundredths of a point and cut to whole points at the end, so 980 is expected as 9.
 * Loops that dress the player or add mutations assign a fresh `player()` first, because the setup
 * only adds to what is already there. The scale table at the end is tested by itself, without a
 * player.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/player_armour_class.h"
#include "player/player_evasion.h"
#include "player/transformation_type.h"
#include "player_fixture.h"
#include "world/player.h"

namespace {

// Plus and make default to 0, so a row can name just slot and kind. `make` is handed to the item
// as its flags, as with ISFLAG_DWARVEN.
struct worn_piece {
    int slot;
    int kind;
    int plus = 0;
    unsigned make = 0;
};

struct defence_case {
    const char* name;
    int species;
    int strength, dexterity;
    int armour_skill, dodging_skill;
    // An initializer_list doesn't own its elements. Here they live as long as the `cases` array
    // whose braces create them, so a row must not be copied somewhere that outlives that array.
    std::initializer_list<worn_piece> worn;
    std::initializer_list<std::pair<int, int>> mutations;
    int armour_class, evasion;
};

class player_defences : public player_fixture {
protected:
    // The equipment entry holds an inventory index, not an item. Using the slot number for both
    // keeps pieces in different slots from overwriting each other, and lets a test reach a worn
    // piece as `you.inventory[slot]`.
    void wear(int slot, item_record item) {
        you.inventory[slot] = item;
        you.equipment[slot] = static_cast<signed char>(slot);
    }

    // Writes only what the row names and clears nothing, so the caller must reset `you`
    // beforehand. The stats and skills are narrowed to char types, so the table's values have to
    // fit them.
    void set_up(const defence_case& c) {
        you.species = c.species;
        you.experience_level = 1;
        you.strength = static_cast<signed char>(c.strength);
        you.dex = static_cast<signed char>(c.dexterity);
        you.skills[SKILL_ARMOUR] = static_cast<unsigned char>(c.armour_skill);
        you.skills[SKILL_DODGING] = static_cast<unsigned char>(c.dodging_skill);
        for (const worn_piece& piece : c.worn)
            wear(piece.slot, make_item(ICLASS_ARMOUR, piece.kind, {.flags = piece.make, .plus = piece.plus}));
        for (auto [mutation, level] : c.mutations)
            you.mutation[mutation] = static_cast<unsigned char>(level);
    }
};

// Worked by hand: AC = sum of (2 x Armour + 30 + make bonus) x base x 100 / 30 + 100 x plus
// and the body's own, over 100; EV = 10 + 2(3 - size) + dodge bonus + armour penalties.
TEST_F(player_defences, armour_class_and_evasion_of_fixture_characters) {
    const defence_case cases[] = {
        // Ring mail: 34 x 4 x 100 / 30 = 453; EV 10 - 2, the dodge bonus lost to the mail.
        {"human in ring mail", SPECIES_HUMAN, 15, 12, 2, 1, {{EQ_BODY_ARMOUR, ARM_RING_MAIL}}, {}, 4, 8},
        // Dwarven chain mail on a dwarf: r = 4 + 4; 100 + 44 x 6 x 100 / 30 = 980.
        {"dwarf in dwarven chain mail", SPECIES_MOUNTAIN_DWARF, 14, 10, 3, 0,
         {{EQ_BODY_ARMOUR, ARM_CHAIN_MAIL, 1, ISFLAG_DWARVEN}}, {}, 9, 6},
        // Size 2: e = 12, dodge min(87 / 19, 40 / 9) = 4, leather -1; the buckler adds no AC.
        {"halfling with buckler and leather", SPECIES_HALFLING, 8, 16, 1, 5,
         {{EQ_BODY_ARMOUR, ARM_LEATHER_ARMOUR}, {EQ_SHIELD, ARM_BUCKLER}}, {}, 3, 15},
        // Troll hide 300, tough skin 2 = 200, red scales 3 = 400; size 4: e = 8.
        {"mutated troll", SPECIES_TROLL, 20, 8, 0, 0, {}, {{MUT_TOUGH_SKIN, 2}, {MUT_RED_SCALES, 3}}, 9, 8},
        // Strength 0 divides the weight of plate mail: counted as 1, no crash.
        {"human with no strength in plate", SPECIES_HUMAN, 0, 10, 0, 0, {{EQ_BODY_ARMOUR, ARM_PLATE_MAIL}}, {}, 10, 4},
        // Cloak, gloves, boots and a helmet: four times 100 each, and a -1 large shield on EV.
        {"human in light pieces", SPECIES_HUMAN, 12, 12, 0, 0,
         {{EQ_CLOAK, ARM_CLOAK}, {EQ_GLOVES, ARM_GLOVES}, {EQ_BOOTS, ARM_BOOTS}, {EQ_HELMET, ARM_HELMET},
          {EQ_SHIELD, ARM_LARGE_SHIELD}},
         {}, 4, 8},
        // Deformed: the body armour loses half its base; repulsion 2 adds 3 EV.
        {"deformed human in scale mail", SPECIES_HUMAN, 15, 10, 0, 0, {{EQ_BODY_ARMOUR, ARM_SCALE_MAIL}},
         {{MUT_DEFORMED, 1}, {MUT_REPULSION_FIELD, 2}}, 2, 10},
    };
    for (const defence_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the halfling's leather and buckler would still be worn by the troll
        // in the next row, whose `worn` list is empty and so replaces nothing.
        you = player();
        set_up(c);
        EXPECT_EQ(player_armour_class(), c.armour_class);
        EXPECT_EQ(player_evasion(), c.evasion);
        // The player's own accessor has to agree with the free function for each row.
        EXPECT_EQ(you.current_ac(), c.armour_class);
    }
}

// A cap and a helmet share one item kind and differ only in style. With +2 the cap gives 2 x 100 =
// 200, while the helmet adds its base of 100 for 300.
TEST_F(player_defences, a_cap_adds_only_its_plus) {
    item_record cap = make_item(ICLASS_ARMOUR, ARM_HELMET, {.plus = 2});
    set_helmet_style(cap, THELM_CAP);
    wear(EQ_HELMET, cap);
    EXPECT_EQ(player_armour_class(), 2);
    // `wear` stored a copy, so the style has to be changed on the inventory record; changing `cap`
    // here would leave the worn piece as it was.
    set_helmet_style(you.inventory[EQ_HELMET], THELM_HELMET);
    EXPECT_EQ(player_armour_class(), 3);
}

// The bonus enters the sum before the division by 30, so it can grow without moving the whole
// points: 340 and 390 both read as 3, and 420 is the first to reach 4. Penance with the god takes
// the bonus away again, which drops the total back to 3.
TEST_F(player_defences, make_and_beogh_raise_the_armour_bonus) {
    you.species = SPECIES_HILL_ORC;
    wear(EQ_BODY_ARMOUR, make_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR, {.flags = ISFLAG_ORCISH}));
    // r = 4: 34 x 3 x 100 / 30 = 340.
    EXPECT_EQ(player_armour_class(), 3);
    you.religion = GOD_BEOGH;
    you.piety = 100;  // k = 5: r = 4 + 20 / 4 = 9; 39 x 300 / 30 = 390
    EXPECT_EQ(player_armour_class(), 3);
    you.piety = 170;  // r = 12: 42 x 300 / 30 = 420
    EXPECT_EQ(player_armour_class(), 4);
    you.penance[GOD_BEOGH] = 5;
    EXPECT_EQ(player_armour_class(), 3);
}

// The scales grow in fractions of a point that are cut off at the end: a red draconian of level 7
// has 700 / 4 + 100 = 275, hence 2. The rows differ only in species and level, and both are set
// each time round, so nothing carries over.
TEST_F(player_defences, draconians_grow_scales_by_level) {
    const struct {
        int species, level, armour_class;
    } rows[] = {
        {SPECIES_RED_DRACONIAN, 7, 2},
        {SPECIES_RED_DRACONIAN, 10, 3},   // 1000 / 4 + 100
        {SPECIES_GREY_DRACONIAN, 12, 5},  // (1200 - 400) / 2 + 100
        {SPECIES_NAGA, 9, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.species * 100 + row.level);
        you.species = row.species;
        you.experience_level = row.level;
        EXPECT_EQ(player_armour_class(), row.armour_class);
    }
}

TEST_F(player_defences, forms_replace_the_body_and_gas_ignores_armour) {
    you.species = SPECIES_HUMAN;
    you.strength = 10;
    you.dex = 10;
    wear(EQ_BODY_ARMOUR, make_item(ICLASS_ARMOUR, ARM_PLATE_MAIL));
    you.skills[SKILL_AIR_MAGIC] = 5;
    // In this form the plate adds nothing to armour class, yet its evasion penalty of 6 still
    // counts. The 7 comes from Air Magic alone, with 7.5 cut down.
    you.attribute[ATTR_TRANSFORMATION] = TRAN_AIR;
    EXPECT_EQ(player_armour_class(), 7);  // 5 x 3 / 2
    EXPECT_EQ(player_evasion(), 24);      // 10 - 6 for the plate, + 20
    you.attribute[ATTR_TRANSFORMATION] = TRAN_STATUE;
    you.skills[SKILL_EARTH_MAGIC] = 4;
    // Plate 1000, statue 4 x 50 + 1700.
    EXPECT_EQ(player_armour_class(), 29);
}

// The high dexterity and dodging skill are there to show that they are ignored. What stays for a
// human of size 3 is 3 - 3 + 2 = 2, plus the 3 that repulsion 2 gives.
TEST_F(player_defences, paralysis_leaves_only_size_and_repulsion) {
    you.species = SPECIES_HUMAN;
    you.dex = 18;
    you.skills[SKILL_DODGING] = 10;
    you.mutation[MUT_REPULSION_FIELD] = 2;
    you.duration[DURATION_PARALYSED] = 3;
    EXPECT_EQ(player_evasion(), 5);
    // A huge form: 3 - 7 + 2 is below 1.
    you.mutation[MUT_REPULSION_FIELD] = 0;
    // The form's size of 7 takes the sum to -2, and evasion is held at a minimum of 1.
    you.attribute[ATTR_TRANSFORMATION] = TRAN_DRAGON;
    EXPECT_EQ(player_evasion(), 1);
}

TEST_F(player_defences, an_activity_costs_evasion_against_an_attacker) {
    you.species = SPECIES_HUMAN;
    EXPECT_EQ(you.evasion_against(nullptr), 10);
    // An empty activity is enough: having something in the queue is what lowers evasion from 10 to
    // 5, and no attacker needs to be given.
    you.activity_queue.push_back(activity{});
    EXPECT_EQ(you.evasion_against(nullptr), 5);
}

// Each ring counts by its plus: 3 gives 300 hundredths of armour, 2 gives two points of evasion.
// Stoneskin with Earth Magic 5 supplies the other 300, and being forewarned the other 8 evasion.
TEST_F(player_defences, spells_and_rings_add_to_both) {
    you.species = SPECIES_HUMAN;
    wear(EQ_LEFT_RING, make_item(ICLASS_JEWELLERY, RING_PROTECTION, {.plus = 3}));
    wear(EQ_RIGHT_RING, make_item(ICLASS_JEWELLERY, RING_EVASION, {.plus = 2}));
    you.duration[DURATION_STONESKIN] = 5;
    you.skills[SKILL_EARTH_MAGIC] = 5;
    you.duration[DURATION_FOREWARNED] = 5;
    EXPECT_EQ(player_armour_class(), 6);  // 300 + 100 + 200
    EXPECT_EQ(player_evasion(), 20);      // 10 + 8 + 2
}

// Every mutation at every level, alone on a bare human: the body's armour is exactly the
// mutation's, so a mutation that gives armour is never left out of the count.
TEST_F(player_defences, every_armour_giving_mutation_counts) {
    // The expected value comes from the same function that supplies the armour, so this loop
    // proves that the total includes each mutation, not that the amounts are right. The amounts
    // are pinned by the table in the next test.
    for (int mutation = 0; mutation < NUM_MUTATION_TYPES; ++mutation)
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(mutation * 10 + level);
            // Each mutation must stand alone; otherwise the armour of earlier ones would pile up
            // in the total.
            you = player();
            you.species = SPECIES_HUMAN;
            you.mutation[mutation] = static_cast<unsigned char>(level);
            EXPECT_EQ(player_armour_class(), mutation_armour_hundredths(mutation, level) / 100);
        }
}

// Columns are levels 0 to 3 in whole points, while the function answers in hundredths: red scales
// at level 3 are 4 here and 400 there, the figure used for the mutated troll. Horns stand for a
// mutation that gives no armour.
TEST(scale_mutations, give_the_armour_their_texts_state) {
    const struct {
        int mutation;
        int by_level[4];
    } rows[] = {
        {MUT_TOUGH_SKIN, {0, 1, 2, 3}},        {MUT_GREEN_SCALES, {0, 1, 3, 5}},
        {MUT_THICK_BLACK_SCALES, {0, 3, 6, 9}}, {MUT_BONE_PLATES, {0, 2, 3, 4}},
        {MUT_RED_SCALES, {0, 1, 2, 4}},         {MUT_BROWN_SCALES, {0, 2, 4, 5}},
        {MUT_ORANGE_SCALES, {0, 1, 3, 4}},      {MUT_INDIGO_SCALES, {0, 2, 3, 5}},
        {MUT_KNOBBLY_RED_SCALES, {0, 2, 5, 7}}, {MUT_METALLIC_SCALES, {0, 3, 7, 10}},
        {MUT_YELLOW_SCALES, {0, 2, 4, 6}},      {MUT_HORNS, {0, 0, 0, 0}},
    };
    for (const auto& row : rows)
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(row.mutation * 10 + level);
            EXPECT_EQ(mutation_armour_hundredths(row.mutation, level), 100 * row.by_level[level]);
        }
}

}  // namespace
