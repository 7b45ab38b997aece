/*
 * Small checks on the player helpers for stats, skills, spells and redraw flags, most of which
 * work on the global player.
 */
#include "player/player_helpers.h"

#include <gtest/gtest.h>

#include "world/player.h"
#include "../support/global_reset.h"

namespace {

class player_helpers : public clean_globals {};

TEST_F(player_helpers, stat_gains_raise_value_and_maximum_and_mark_only_those_stats) {
    you.strength = 10;
    you.max_strength = 12;
    you.intel = 8;
    you.max_intel = 8;
    you.dex = 9;
    you.max_dex = 9;
    // A change moves value and maximum together, in either direction: dexterity goes from 9 and 9
    // to 7 and 7. A change of 0 leaves the redraw flag unset.
    add_to_stats(3, 0, -2);
    EXPECT_EQ(you.strength, 13);
    EXPECT_EQ(you.max_strength, 15);
    EXPECT_EQ(you.intel, 8);
    EXPECT_EQ(you.max_intel, 8);
    EXPECT_EQ(you.dex, 7);
    EXPECT_EQ(you.max_dex, 7);
    EXPECT_TRUE(you.redraw_strength);
    EXPECT_FALSE(you.redraw_intelligence);
    EXPECT_TRUE(you.redraw_dexterity);
}

TEST_F(player_helpers, skill_bump_doubles_low_levels_and_adds_three_above) {
    // The rule switches between 3, which doubles to 6, and 4, which becomes 4 + 3 = 7.
    const int cases[][2] = {{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 7}, {27, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        you.skills[15] = static_cast<unsigned char>(c[0]);
        EXPECT_EQ(skill_bump(15), c[1]);
    }
}

TEST_F(player_helpers, a_spell_is_known_in_any_of_the_slots) {
    player p;
    EXPECT_FALSE(knows_spell(p, 5));
    p.spells[MAX_KNOWN_SPELLS - 1] = 5;
    EXPECT_TRUE(knows_spell(p, 5));
    EXPECT_FALSE(knows_spell(p, 6));
    // The spell belongs to the local p, whereas this helper asks the global player.
    EXPECT_FALSE(player_knows_spell(5));
    you.spells[0] = 6;
    EXPECT_TRUE(player_knows_spell(6));
}

TEST_F(player_helpers, redraw_flags_are_ored_into_the_word) {
    you.redraw_status_flags = 0x10;
    set_redraw_flags(0x3);
    EXPECT_EQ(you.redraw_status_flags, 0x13);
}

}  // namespace
