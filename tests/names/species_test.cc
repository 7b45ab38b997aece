/*
 * Pins the species and class lookups in both directions: numbers to names or short codes, and text
 * back to numbers. The first test walks a table of calls, while the other two use single
 * expectations. No fixture or shared record is set up, so the tests can run in any order. Text
 * that matches nothing yields -1 from the abbreviation and name lookups, but species 1 from the
 * score names.
 */
#include "names/species.h"

#include <gtest/gtest.h>

// The level decides whether a draconian's colour shows: species 16 is "Draconian" at level 6 and
// "Red Draconian" at 7, while species 25 stays plain even at 27.
TEST(species, names_by_level_genus_and_adjective) {
    const struct {
        int species;
        int level;
        bool genus;
        bool adjective;
        const char* name;
    } cases[] = {
        {16, 6, false, false, "Draconian"},     {16, 7, false, false, "Red Draconian"},
        {24, 9, false, false, "Pale Draconian"}, {25, 27, false, false, "Draconian"},
        {20, 10, true, false, "Draconian"},     {2, 1, false, false, "High Elf"},
        {37, 1, false, false, "Elf"},           {4, 1, false, true, "Elven"},
        {5, 1, true, false, "Elf"},             {6, 1, false, false, "Mountain Dwarf"},
        {6, 1, true, false, "Dwarf"},           {6, 1, false, true, "Dwarven"},
        {8, 1, false, false, "Hill Orc"},       {8, 1, true, false, "Orc"},
        {8, 1, false, true, "Orcish"},          {15, 1, false, false, "Ogre-Mage"},
        {29, 1, false, true, "Divine"},         {35, 1, false, true, "Merfolkian"},
        {38, 1, false, false, "Yak"},           {0, 1, false, true, "Yakish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(species_name(c.species, c.level, c.genus, c.adjective), c.name);
    }
}

TEST(species, abbreviations_and_names_find_species_and_classes) {
    EXPECT_EQ(species_by_abbreviation("dr"), 16);
    EXPECT_EQ(species_by_abbreviation("HOrc"), 8);
    EXPECT_EQ(species_by_abbreviation("El"), 38);
    EXPECT_EQ(species_by_abbreviation("XX"), -1);
    EXPECT_EQ(species_by_abbreviation("H"), -1);
    // "XX" is what an unnamed slot prints, as the last expectations here show for class 23, so
    // reading it back must not find a class.
    EXPECT_EQ(class_by_abbreviation("xx"), -1);
    EXPECT_EQ(class_by_abbreviation("wN"), 28);
    EXPECT_EQ(class_by_abbreviation("Hu"), 9);

    EXPECT_EQ(species_by_name("elf"), 37);
    // A group word is enough: 8 is found although its full name is "Hill Orc", and "draconian"
    // settles on 16 although 20 and 25 share the word.
    EXPECT_EQ(species_by_name("orc"), 8);
    EXPECT_EQ(species_by_name("dwarf"), 6);
    EXPECT_EQ(species_by_name("HUMAN"), 1);
    EXPECT_EQ(species_by_name("draconian"), 16);
    EXPECT_EQ(species_by_name("zzz"), -1);
    EXPECT_EQ(species_by_name(std::string(500, 'a')), -1);

    EXPECT_STREQ(class_name(20), "Chaos Knight");
    EXPECT_STREQ(class_abbreviation(23), "XX");
    EXPECT_STREQ(species_abbreviation(0), "XX");
}

TEST(species, score_names_and_factors) {
    EXPECT_EQ(species_from_score_name("Red Draconian"), 16);
    // At level 10 only the later draconians are plain "Draconian".
    EXPECT_EQ(species_from_score_name("Draconian"), 25);
    EXPECT_EQ(species_from_score_name("Kenku"), 34);
    EXPECT_EQ(species_from_score_name(""), 1);
    EXPECT_EQ(species_from_score_name("Martian"), 1);

    EXPECT_EQ(species_experience_factor(SPECIES_HUMAN), 10);
    EXPECT_EQ(species_experience_factor(SPECIES_RED_DRACONIAN), 14);
    EXPECT_EQ(species_experience_factor(SPECIES_DEMIGOD), 16);
    // A factor may be 0, so a caller cannot count on a positive one.
    EXPECT_EQ(species_experience_factor(SPECIES_37), 0);
    EXPECT_EQ(species_stealth_factor(SPECIES_SPRIGGAN), 18);
    EXPECT_EQ(species_stealth_factor(SPECIES_CENTAUR), 9);
    EXPECT_EQ(species_stealth_factor(SPECIES_MINOTAUR), 12);
    EXPECT_EQ(species_stealth_factor(SPECIES_HUMAN), 15);
}
