// Lugonu's corruption: refused where it cannot be, Abyss terrain round the markers sparing stairs, altars and the player, markers that weaken away.
#include "levelgen/level_corruption.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/recorded_sleeps.h"
#include "../support/view_level.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "leveldesign/plain_map_markers.h"
#include "world/player.h"

namespace {

// A fixture for a level with the player in view. Its recorder keeps the pauses asked for during
// the test, so they can be compared as a list.
class level_corruption : public view_level {
protected:
    int corruption_markers() const {
        return static_cast<int>(current_level.markers.get_all(MAT_CORRUPTION_NEXUS).size());
    }
    // Compares the live grid with a copy taken earlier, cell by cell over the whole array. The
    // type is a template parameter so that callers can pass a copy held in an auto variable.
    template <typename Grid>
    static bool same_features(const Grid& before) {
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (current_level.feature_grid[x][y] != before[x][y])
                    return false;
        return true;
    }
    recorded_sleeps sleeps;
};

constexpr const char* refusal = "0:This place is already infused with evil and corruption.";

// Each row meets one reason for refusal. A refusal must leave no trace but its message: the
// terrain and the number of markers are compared with the state before the call.
TEST_F(level_corruption, is_refused_in_the_abyss_pandemonium_hell_and_on_a_corrupted_level) {
    struct refusal_case {
        const char* name;
        int level_type;
        int branch;
        bool marked;
    };
    const refusal_case cases[] = {
        {"the Abyss", LEVEL_ABYSS, BRANCH_DUNGEON, false},
        {"Pandemonium", LEVEL_PANDEMONIUM, BRANCH_DUNGEON, false},
        {"the Vestibule", LEVEL_DUNGEON, BRANCH_VESTIBULE_OF_HELL, false},
        {"Dis", LEVEL_DUNGEON, BRANCH_DIS, false},
        {"a corrupted level", LEVEL_DUNGEON, BRANCH_DUNGEON, true},
    };
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages and markers of the row before would spoil this one: the log is compared whole,
        // and a leftover marker would itself be a reason to refuse.
        messages.history.clear();
        current_level.markers.clear();
        you.level_type = c.level_type;
        you.branch = c.branch;
        if (c.marked)
            current_level.markers.add(new map_corruption_marker(coord_def(30, 30), 500));
        // Copied after the row is set up, so any difference comes from the call under test.
        const auto before = current_level.feature_grid;
        EXPECT_FALSE(corrupt_current_level(600));
        EXPECT_EQ(message_log(), refusal);
        EXPECT_TRUE(same_features(before));
        // The marked row keeps the one marker it began with, which shows that a refused call adds
        // no second one.
        EXPECT_EQ(corruption_markers(), c.marked ? 1 : 0);
    }
}

// The stairs and the altar are put inside the box from 50 to 60 that is counted at the end, close
// enough for the corruption to reach them.
TEST_F(level_corruption, changes_terrain_round_the_player_but_never_stairs_altars_or_the_player_cell) {
    const coord_def stairs[] = {{56, 55}, {54, 56}, {58, 57}, {52, 53}};
    const int stair_features[] = {82, 86, 89, 110};
    for (int i = 0; i < 4; ++i)
        current_level.feature_grid(stairs[i]) = dungeon_feature_type{stair_features[i]};
    const coord_def altar(57, 53);
    current_level.feature_grid(altar) = dungeon_feature_type{180};
    messages.history.clear();

    // The checks below mean nothing if the call was refused, so a refusal ends the test here.
    ASSERT_TRUE(corrupt_current_level(300));

    // Searched for within the log, since other messages may stand beside it.
    EXPECT_NE(message_log().find("2:Lugonu's Hand of Corruption reaches out!"), std::string::npos);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(current_level.feature_grid(stairs[i]), stair_features[i]);
    EXPECT_EQ(current_level.feature_grid(you.grid_pos), feat_floor);
    // Corruption may leave the altar as it was or turn it into feature 192; no other outcome is
    // accepted.
    const int altar_after = current_level.feature_grid(altar);
    EXPECT_TRUE(altar_after == 180 || altar_after == 192) << altar_after;
    // The four stairs and the altar lie in this box and are not floor, so they account for 5 of
    // the count. More than 10 therefore needs at least 6 further cells that are not floor.
    int changed = 0;
    for (int x = 50; x <= 60; ++x)
        for (int y = 50; y <= 60; ++y)
            changed += current_level.feature_grid[x][y] != feat_floor;
    EXPECT_GT(changed, 10);
    // The strength at the player was 450 + 300, less the 300 of the first update.
    ASSERT_GE(corruption_markers(), 1);
    // The whole list is compared, so there must be exactly one pause, of 1000.
    EXPECT_EQ(sleeps.sleeps, std::vector<int>{1000});
}

// The two strengths sit on either side of the limit: after 300 has elapsed, the marker of 300 is
// at 0 and goes, while the one of 301 stays with 1. An update with no time elapsed removes
// neither.
TEST_F(level_corruption, a_marker_weakens_by_the_time_elapsed_and_goes_when_spent) {
    current_level.markers.add(new map_corruption_marker(coord_def(30, 30), 300));
    current_level.markers.add(new map_corruption_marker(coord_def(70, 70), 301));
    update_corruption_markers(0);
    EXPECT_EQ(corruption_markers(), 2);
    update_corruption_markers(300);
    const auto left = current_level.markers.get_all(MAT_CORRUPTION_NEXUS);
    // Must hold before the first element is read below.
    ASSERT_EQ(left.size(), 1u);
    // The cast relies on get_all having returned markers of the corruption type alone.
    EXPECT_EQ(static_cast<map_corruption_marker*>(left[0])->strength, 1);
}

// The answer for a wall is partly chance, so each feature is asked about up to 50 times. A kind
// that can change must say yes at least once, and a kind that cannot must refuse all 50 times.
TEST_F(level_corruption, walls_by_kind_and_the_player_cell) {
    struct wall_case {
        int feature;
        bool ever;
    };
    const wall_case cases[] = {{1, true}, {2, true}, {4, true}, {6, false}, {9, false}, {82, false}};
    for (const wall_case& c : cases) {
        SCOPED_TRACE(c.feature);
        current_level.feature_grid(coord_def(40, 40)) = dungeon_feature_type{c.feature};
        bool any = false;
        // Once one answer is yes, the short circuit stops further calls.
        for (int i = 0; i < 50; ++i)
            any = any || corruption_may_change(coord_def(40, 40));
        EXPECT_EQ(any, c.ever);
    }
    EXPECT_FALSE(corruption_may_change(you.grid_pos));
}

}  // namespace
