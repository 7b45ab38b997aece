/*
 * Checks what follows from a species: the experience each level needs, whether it can be chosen,
 * which equipment slots its body allows, and small questions about smell and place. Tests without
 * the fixture pass species or factors as arguments, while the fixture tests set `you` first, since
 * those functions read species, mutations, branch and level type from it.
 */
#include <gtest/gtest.h>

#include "names/mutation_type.h"
#include "player/player_species.h"
#include "names/species.h"
#include "player_fixture.h"

namespace {

TEST(experience_for_level, thresholds_scale_with_the_species_factor) {
    const int factor_10[] = {9, 29, 69, 139, 269, 519, 1009, 1979, 3909, 7759, 15449, 28999};
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        // The first entry belongs to level 3, because level 2 needs 0; the twelve entries thus
        // cover levels 3 to 14.
        EXPECT_EQ(experience_for_level(level + 2, 10), factor_10[level - 1]);
    }
    EXPECT_EQ(experience_for_level(2, 10), 0);
    // The factor of this species gives 12 where factor 10 gives 9. A species with factor 0, as on
    // the next line, gets a threshold of 0.
    EXPECT_EQ(experience_for_level(3, species_experience_factor(SPECIES_RED_DRACONIAN)), 12);
    EXPECT_EQ(experience_for_level(3, species_experience_factor(SPECIES_37)), 0);
    // The thresholds keep rising at levels well past those in the table above.
    EXPECT_GT(experience_for_level(40, 16), experience_for_level(39, 16));
}

TEST(species, only_species_1_to_36_can_be_chosen) {
    EXPECT_FALSE(species_is_selectable(0));
    EXPECT_TRUE(species_is_selectable(SPECIES_HUMAN));
    EXPECT_TRUE(species_is_selectable(SPECIES_VAMPIRE));
    EXPECT_FALSE(species_is_selectable(species_by_name("elf")));
    EXPECT_FALSE(species_is_selectable(SPECIES_38));
    EXPECT_FALSE(species_is_selectable(SPECIES_UNKNOWN));
}

using species_rules = player_fixture;

TEST_F(species_rules, the_player_experience_thresholds_use_the_player_species) {
    you.species = SPECIES_HUMAN;
    // The form with one argument takes the factor from `you.species` at the time of the call, so a
    // change of species takes effect at once.
    EXPECT_EQ(experience_for_level(3), 9);
    you.species = SPECIES_RED_DRACONIAN;
    EXPECT_EQ(experience_for_level(3), 12);
}

TEST_F(species_rules, what_each_body_can_wear) {
    // The special flag can lift a refusal but does not always do so: a horned human may wear a
    // special helmet but no ordinary one, while a Red Draconian is refused even special gloves.
    const struct {
        int species;
        int slot;
        bool special;
        bool horns;
        bool can;
    } cases[] = {
        {SPECIES_TROLL, EQ_WEAPON, false, false, true},
        {SPECIES_TROLL, EQ_AMULET, false, false, true},
        {SPECIES_TROLL, EQ_HELMET, false, false, false},
        {SPECIES_TROLL, EQ_BODY_ARMOUR, true, false, true},
        {SPECIES_HIGH_ELF, EQ_BOOTS, false, true, true},
        {SPECIES_NAGA, EQ_BOOTS, false, false, false},
        {SPECIES_CENTAUR, EQ_BOOTS, true, false, true},
        {SPECIES_RED_DRACONIAN, EQ_GLOVES, true, false, false},
        {SPECIES_OGRE_MAGE, EQ_CLOAK, false, false, true},
        {SPECIES_KENKU, EQ_HELMET, false, false, false},
        {SPECIES_KENKU, EQ_GLOVES, false, false, true},
        {SPECIES_HUMAN, EQ_HELMET, false, true, false},
        {SPECIES_HUMAN, EQ_HELMET, true, true, true},
        {SPECIES_GHOUL, EQ_GLOVES, false, false, false},
        {SPECIES_HUMAN, EQ_GLOVES, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " slot " << c.slot);
        you.species = c.species;
        // Written for each row in both directions, since horns left over from an earlier row would
        // change the next helmet result.
        you.mutation[MUT_HORNS] = c.horns ? 1 : 0;
        EXPECT_EQ(species_can_wear_slot(c.slot, c.special), c.can);
    }
}

TEST_F(species_rules, small_tests_on_the_player) {
    you.species = SPECIES_MUMMY;
    EXPECT_FALSE(has_sense_of_smell());
    you.species = SPECIES_OGRE_MAGE;
    EXPECT_TRUE(has_sense_of_smell());
    EXPECT_TRUE(player_is_ogre_or_troll());
    you.branch = 16;
    EXPECT_TRUE(player_in_hell_subbranch());
    // The branch is still 16 here, so the level type alone turns the answer to false.
    you.level_type = 2;
    EXPECT_FALSE(player_in_hell_subbranch());
    EXPECT_FALSE(not_labyrinth_or_abyss());
    you.level_type = 3;
    EXPECT_TRUE(not_labyrinth_or_abyss());
    // Back to level type 0, so that the next refusal comes from branch 14 and not from the level
    // type.
    you.level_type = 0;
    you.branch = 14;
    EXPECT_FALSE(player_in_hell_subbranch()) << "the Vestibule is no hell of its own";
}

}  // namespace

TEST(species, numbers_outside_the_tables_name_nothing) {
    for (const int n : {-1, 39, 100, 1 << 20}) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(species_abbreviation(n), "XX");
        EXPECT_STREQ(class_abbreviation(n), "XX");
        // The result is an empty string, not null; EXPECT_STREQ tells the two apart.
        EXPECT_STREQ(class_name(n), "");
        EXPECT_EQ(species_experience_factor(n), 0);
    }
}
