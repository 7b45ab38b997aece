/*
 * Checks the words given for a dungeon feature: by number with an article and full stop, by text
 * pattern, and by map cell. The lookups by number depend on the global player state, so tests that
 * change it put it back. The cell lookups also depend on the current level, where neighbouring
 * cells, trap records and markers can change the answer; a fixture resets that level before and
 * after each test.
 */
#include "describe/feature_descriptions.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "leveldesign/plain_map_markers.h"
#include "lua/text_pattern.h"
#include "world/player.h"
#include "names/species.h"

TEST(feature_descriptions, articles_and_stops) {
    you.level_type = 0;
    const struct {
        int feature;
        int trap;
        // Picks the article: 0 gives "The", 1 "the", 2 "A" or "An" and 3 "an", while 6, 7 and 12
        // show none here. Lava takes "some" instead, and floor goes without.
        int level;
        // Adds the full stop, but a feature without words stays an empty string.
        bool stop;
        const char* text;
    } cases[] = {
        {1, 11, 0, true, "The rock wall."},
        {1, 11, 6, false, "rock wall"},
        {61, 11, 2, true, "Some lava."},
        {61, 11, 3, false, "some lava"},
        {67, 11, 2, true, "Floor."},
        {67, 11, 6, false, "floor"},
        {72, 11, 3, false, "an open door"},
        {75, 9, 2, true, "A Vav trap."},
        {76, 11, 2, true, "A magical trap."},
        {75, 42, 2, true, "An undefined trap."},
        {22, 11, 2, true, ""},
        {211, 11, 0, true, ""},
        {184, 11, 1, false, "the shimmering altar of Xom"},
        {2, 11, 12, false, ""},
        {200, 11, 7, false, "fountain of clear blue water"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(feature_description(c.feature, c.trap, c.level, c.stop), c.text);
    }

    // The level type changes the words for feature 5. A failed EXPECT_EQ lets the test run on, so
    // the type is put back either way.
    you.level_type = 3;
    EXPECT_EQ(feature_description(5, 11, 2, true), "A wall of the weird stuff which makes up Pandemonium.");
    you.level_type = 0;
}

TEST(feature_descriptions, the_idol_is_named_for_the_players_species) {
    const int saved = you.species;
    you.species = SPECIES_HILL_ORC;
    EXPECT_EQ(feature_description(7, 11, 2, true), "An idol of Beogh.");
    you.species = SPECIES_HUMAN;
    EXPECT_EQ(feature_description(7, 11, 2, true), "An orcish idol.");
    you.species = saved;
}

TEST(feature_descriptions, features_matching_a_pattern) {
    const basic_text_pattern altars("altar of");
    const std::vector<int> found = features_matching_pattern(altars);
    // 193 - 180 + 1 = 14, so the altars fill their range without a gap. A wrong count stops the
    // test here, before front() and back() could be called on an empty vector.
    ASSERT_EQ(found.size(), 14u);
    EXPECT_EQ(found.front(), 180);
    EXPECT_EQ(found.back(), 193);

    EXPECT_EQ(features_matching_pattern(basic_text_pattern("Floor")), (std::vector<int>{67, 68, 78}));
    // An empty pattern selects nothing, whereas "*" below selects widely but stays within the
    // numbers up to 210.
    EXPECT_TRUE(features_matching_pattern(basic_text_pattern()).empty());
    for (int f : features_matching_pattern(basic_text_pattern("*")))
        EXPECT_LE(f, 210);
}

namespace {

class feature_description_at_test : public testing::Test {
protected:
    feature_description_at_test() {
        reset_current_level();
        // With each slot marked unused, the record placed at (30, 30) is the only one a trap
        // lookup can find.
        for (trap_record& trap : current_level.traps)
            trap.type = TRAP_NONE;
    }
    ~feature_description_at_test() override { reset_current_level(); }
    static void set(int x, int y, int feature) { current_level.feature_grid[x][y] = dungeon_feature_type{feature}; }
};

TEST_F(feature_description_at_test, cells_are_described_as_the_player_meets_them) {
    // The loop covers the centre cell too, so the secret door has to be set after it.
    for (int x = 19; x <= 21; ++x)
        for (int y = 19; y <= 21; ++y)
            set(x, y, 2);
    set(20, 20, 5);
    set(30, 30, 75);
    set(31, 30, 75);
    current_level.traps[0] = trap_record{30, 30, 9};
    set(40, 40, 160);
    set(41, 40, 160);
    auto* portal = new map_wiz_props_marker(coord_def(40, 40));
    portal->set_property("desc", "gate to a bazaar");
    // This marker shares the portal's cell, is added first and carries no description, so the
    // lookup must go on to the next marker to find "gate to a bazaar".
    current_level.markers.add(new map_feature_marker(coord_def(40, 40), dungeon_feature_type{67}));
    current_level.markers.add(portal);
    set(50, 50, 67);
    const struct {
        int x, y, level;
        bool stop;
        const char* text;
    } cases[] = {
        {20, 20, 2, true, "A stone wall."},  // a secret door looks like its walls
        {30, 30, 2, true, "A Vav trap."},
        {31, 30, 3, false, "a mechanical trap"},  // no trap record
        {40, 40, 2, true, "A gate to a bazaar."},
        {41, 40, 2, true, ""},  // no marker describes it
        {50, 50, 2, true, "Floor."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(feature_description_at(c.x, c.y, c.level, c.stop), c.text);
    }
}

}  // namespace
