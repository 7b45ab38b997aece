/*
 * Checks the size reported for a part of the body, first by species and then under a
 * transformation. The tests share the global `you` and have no fixture, so they reset it before
 * and after themselves.
 */
#include "player/player_body_size.h"

#include <gtest/gtest.h>

#include "world/player.h"
#include "names/species.h"

namespace {

struct size_case {
    int species;
    int part;
    int size;
};

// Naga and centaur show why the part matters: both are 4 for part 0 but 3 for part 1.
const size_case size_cases[] = {
    {SPECIES_HUMAN, 1, 3},      {SPECIES_HALFLING, 1, 2}, {SPECIES_GNOME, 0, 2},
    {SPECIES_NAGA, 1, 3},       {SPECIES_NAGA, 2, 3},     {SPECIES_NAGA, 0, 4},
    {SPECIES_OGRE_MAGE, 1, 4},  {SPECIES_CENTAUR, 1, 3},  {SPECIES_CENTAUR, 0, 4},
    {SPECIES_SPRIGGAN, 1, 1},   {SPECIES_MERFOLK, 1, 3},
};

TEST(player_body_size, by_species_and_part) {
    you.reset();
    for (const auto& c : size_cases) {
        SCOPED_TRACE(testing::Message() << c.species << " part " << c.part);
        you.species = c.species;
        EXPECT_EQ(player_body_size(c.part, false), c.size);
    }
    you.reset();
}

TEST(player_body_size, a_form_with_a_size_overrides_the_species_unless_base) {
    you.reset();
    you.species = SPECIES_SPRIGGAN;
    you.attribute[ATTR_TRANSFORMATION] = 5;  // dragon
    EXPECT_EQ(player_body_size(1, false), 7);
    // Same dragon form, but asking for the base size skips it and gives the spriggan's own 1.
    EXPECT_EQ(player_body_size(1, true), 1);
    you.attribute[ATTR_TRANSFORMATION] = 2;  // blade hands keep the species' size
    EXPECT_EQ(player_body_size(1, false), 1);
    you.attribute[ATTR_TRANSFORMATION] = 9;  // bat
    EXPECT_EQ(player_body_size(1, false), 0);
    you.reset();
}

}  // namespace
