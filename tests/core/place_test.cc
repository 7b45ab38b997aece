/*
 * Checks how a place is packed into 16 bits, how it is unpacked, and how it is turned into long,
 * short and prepositional names. Packed values are written out in hex, so the tests pin the bit
 * layout as well as the text. Names also depend on the globals you and branches, which several
 * tests write to, so the tests share a fixture derived from clean_globals.
 */
#include "core/place.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/global_reset.h"
#include "core/branch.h"
#include "world/player.h"
#include "world/player_whereabouts.h"

namespace {

class places : public clean_globals {};

TEST_F(places, packing_puts_branch_and_depth_or_the_level_type_in_16_bits) {
    // For an ordinary level the high byte is the branch and the low byte the depth. For other
    // level types the high byte is the type and the low byte is 0xFF, so branch and depth are
    // lost.
    EXPECT_EQ(pack_place(2, 3, 0), 0x0203);
    EXPECT_EQ(pack_place(0, 0, 2), 0x02FF);
    EXPECT_EQ(pack_place(7, 9, 4), 0x04FF);
    // Only the low 8 bits of the depth are kept: 300 is 0x12C, which leaves 0x2C.
    EXPECT_EQ(pack_place(0, 300, 0), 0x002C);
    EXPECT_EQ(place_branch(0x0203), 2);
    EXPECT_EQ(place_depth(0x0203), 3);
    // A low byte of 0xFF marks a special level, so the 2 in the high byte is not reported as a
    // branch.
    EXPECT_EQ(place_branch(0x02FF), -1);
    EXPECT_EQ(place_depth(0x02FF), -1);
}

TEST_F(places, level_ids_of_special_levels_have_no_branch) {
    const level_id plain;
    EXPECT_EQ(plain.branch, 0);
    EXPECT_EQ(plain.depth, -1);
    EXPECT_EQ(plain.level_type, 0);

    const level_id mines(2, 3, LEVEL_DUNGEON);
    EXPECT_EQ(mines.branch, 2);
    EXPECT_EQ(mines.depth, 3);

    // The branch and depth passed in are discarded for a special level. The branch becomes
    // NUM_BRANCHES here but stays 0 with the one-argument constructor below, so the two forms
    // don't give equal fields.
    const level_id abyss(2, 3, LEVEL_ABYSS);
    EXPECT_EQ(abyss.branch, NUM_BRANCHES);
    EXPECT_EQ(abyss.depth, -1);
    EXPECT_EQ(abyss.level_type, LEVEL_ABYSS);

    const level_id pan(LEVEL_PANDEMONIUM);
    EXPECT_EQ(pan.branch, 0);
    EXPECT_EQ(pan.depth, -1);
    EXPECT_EQ(pan.level_type, LEVEL_PANDEMONIUM);

    // (-1, -1) stands for no position, whether or not a level is given.
    EXPECT_EQ(level_pos().pos, coord_def(-1, -1));
    EXPECT_EQ(level_pos(mines).pos, coord_def(-1, -1));
    EXPECT_EQ(level_pos(mines, coord_def(4, 5)).pos, coord_def(4, 5));
}

TEST_F(places, level_type_tests) {
    struct type_case { bool lab_or_portal, abyss_or_pan, dungeon_or_pan, stashes; };
    // The row index is the level type, so the order must follow the numeric values 0 to 4. A new
    // type needs a row here and a higher loop bound.
    const type_case cases[] = {
        {false, false, true, true},   // ordinary
        {true, false, false, false},  // labyrinth
        {false, true, false, false},  // Abyss
        {false, true, true, true},    // Pandemonium
        {true, false, false, true},   // portal vault
    };
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(is_labyrinth_or_portal_level(type), cases[type].lab_or_portal);
        EXPECT_EQ(is_abyss_or_pandemonium_level(type), cases[type].abyss_or_pan);
        EXPECT_EQ(is_dungeon_or_pandemonium_level(type), cases[type].dungeon_or_pan);
        EXPECT_EQ(level_type_allows_stashes(type), cases[type].stashes);
    }
}

// One call of place_name with its expected text. The number is shown only if with_number is set
// and the branch has more than one level.
struct name_case {
    packed_place place;
    bool long_form;
    bool with_number;
    const char* expected;
};

// Depth 0 prints as $ in the short form. The fallback names appear for a type with no name, such
// as 7, and also for type 0 with a low byte of 0xFF, which is no valid ordinary level.
const name_case name_cases[] = {
    {0x0203, true, true, "Level 3 of the Orcish Mines"},
    {0x0203, false, true, "Orc:3"},
    {0x0203, true, false, "the Orcish Mines"},
    {0x0203, false, false, "Orc"},
    {0x0200, false, true, "Orc:$"},
    {0x0001, true, true, "Level 1 of the Dungeon"},
    {0x0F03, true, true, "Level 3 of the Iron City of Dis"},
    {0x1002, true, true, "Level 2 of Gehenna"},
    // One-level branches get no number.
    {0x0101, true, true, "the Ecumenical Temple"},
    {0x0101, false, true, "Temple"},
    {0x0E01, true, true, "The Vestibule of Hell"},
    {0x02FF, true, true, "The Abyss"},
    {0x02FF, false, true, "Abyss"},
    {0x01FF, true, true, "a Labyrinth"},
    {0x01FF, false, false, "Lab"},
    {0x03FF, true, true, "Pandemonium"},
    {0x03FF, false, true, "Pan"},
    {0x04FF, true, true, "a Portal Chamber"},
    {0x04FF, false, true, "Port"},
    {0x07FF, true, true, "Buggy Badlands"},
    {0x00FF, false, true, "Bug"},
    // Branches without a row, or a row without names, are refused.
    {0x1701, true, true, "Buggy Badlands"},
    {0x1301, false, true, "Bug"},
    {0x1601, true, false, "Buggy Badlands"},
    {0xFE05, false, true, "Bug"},
};

TEST_F(places, place_names) {
    // The names of 0x04FF depend on this field, so it is set before the table is run.
    you.level_type_name = "";
    for (const auto& c : name_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.place << " " << c.long_form << c.with_number);
        EXPECT_EQ(place_name(c.place, c.long_form, c.with_number), c.expected);
    }
    EXPECT_EQ(short_place_name(0x0203), "Orc:3");
}

TEST_F(places, a_portal_place_is_named_by_the_level_the_player_is_on) {
    // The packed value holds only the type, so the specific name has to come from the player's
    // current level. A name that isn't recognised, like the sewer below, falls back to the general
    // one.
    you.level_type_name = "bazaar";
    EXPECT_EQ(place_name(0x04FF, true, true), "a Bazaar");
    EXPECT_EQ(place_name(0x04FF, false, true), "Bazaar");
    you.level_type_name = "sewer";
    EXPECT_EQ(place_name(0x04FF, true, true), "a Portal Chamber");
}

TEST_F(places, a_numbered_long_name_lowers_a_leading_the) {
    // With its usual single level the branch would get no number. Raising the depth to 3 brings in
    // the prefix, and the capital T must then become small because it is no longer at the start.
    branches[BRANCH_VESTIBULE_OF_HELL].depth = 3;
    EXPECT_EQ(place_name(0x0E02, true, true), "Level 2 of the Vestibule of Hell");
    EXPECT_EQ(place_name(0x0E02, true, false), "The Vestibule of Hell");
}

TEST_F(places, prepositions) {
    you.level_type_name = "";
    struct prep_case { packed_place place; const char* expected; };
    // A numbered level takes "on", everything else "in". The first letter of the name is lowered
    // after the preposition, except in Pandemonium, which is a proper name.
    const prep_case cases[] = {
        {0x0101, "in the Ecumenical Temple"},
        {0x0001, "on level 1 of the Dungeon"},
        {0x0203, "on level 3 of the Orcish Mines"},
        {0x0E01, "in the Vestibule of Hell"},
        {0x02FF, "in the Abyss"},
        {0x03FF, "in Pandemonium"},
        {0x01FF, "in a Labyrinth"},
        {0x1701, "in buggy Badlands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.place);
        EXPECT_EQ(prep_place_name(c.place), c.expected);
    }
}

TEST_F(places, the_current_place_comes_from_the_player) {
    player_whereabouts player;
    player.branch = BRANCH_ORCISH_MINES;
    // This isn't the level within the branch: depth 8 in this branch packs as level 3.
    player.depth = 8;
    player.level_type = LEVEL_DUNGEON;
    EXPECT_EQ(current_packed_place(player), 0x0203);
    // Branch and depth are still set, but the level type decides and they must not show in the
    // result.
    player.level_type = LEVEL_ABYSS;
    EXPECT_EQ(current_packed_place(player), 0x02FF);

    // The wrappers read the player.
    you.branch = BRANCH_ORCISH_MINES;
    you.depth = 8;
    you.level_type = LEVEL_DUNGEON;
    // The overloads without arguments take the same three fields from the global you.
    EXPECT_EQ(current_packed_place(), 0x0203);
    EXPECT_EQ(current_prep_place_name(), "on level 3 of the Orcish Mines");
    you.level_type = LEVEL_ABYSS;
    EXPECT_EQ(current_prep_place_name(), "in the Abyss");
}

TEST_F(places, short_level_names) {
    // Same texts as the short, numbered form of place_name, but starting from a level_id. The
    // one-level Temple drops its number, and Pandemonium is named although its id has branch 0 and
    // depth -1.
    EXPECT_EQ(short_level_name(level_id(BRANCH_ORCISH_MINES, 3, LEVEL_DUNGEON)), "Orc:3");
    EXPECT_EQ(short_level_name(level_id(BRANCH_TEMPLE, 1, LEVEL_DUNGEON)), "Temple");
    EXPECT_EQ(short_level_name(level_id(LEVEL_PANDEMONIUM)), "Pan");
}

}  // namespace
