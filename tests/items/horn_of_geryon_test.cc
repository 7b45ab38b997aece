// The horn of Geryon: the barred arches of a fixture map open in the Vestibule of Hell, and a
// beast comes anywhere else.
#include "items/horn_of_geryon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "../leveldesign/des_test_support.h"
#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "core/branch.h"
#include "core/place.h"
#include "items/evoke_command.h"
#include "items/item_kinds.h"
#include "levelgen/builder_state.h"
#include "levelgen/map_placement_in_play.h"
#include "leveldesign/map_def.h"
#include "leveldesign/plain_map_markers.h"
#include "names/feature_names.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// The feature one of the two markers carries; the other carries plain floor.
constexpr dungeon_feature_type enter_dis{92};

class horn_of_geryon : public des_test {
protected:
    horn_of_geryon() {
        reset_current_level();
        reset_builder_globals();
        reset_level();
        // A new player replaces the whole record, so this has to come before any field is set.
        you = player();
        // With floor everywhere, the stone arches found later can only come from the fixture map.
        current_level.feature_grid.init(feat::floor);
        you.grid_pos = coord_def(40, 40);
        you.branch = BRANCH_VESTIBULE_OF_HELL;
        you.level_type = LEVEL_DUNGEON;
        you.experience_level = 27;
        current_level.view_objects.init(1);
        // The horn is both carried in slot 0 and wielded, which evoke_item needs; the tests that
        // call blow_horn_of_geryon go past that step.
        put_in_pack(0, make_item(ICLASS_MISC, MISC_HORN_OF_GERYON));
        you.equipment[EQ_WEAPON] = 0;
        messages.history.clear();
    }
    ~horn_of_geryon() override {
        reset_current_level();
        reset_builder_globals();
        you = player();
    }

    // The fixture's arches laid with their top-left corner at (20, 20).
    void lay_the_arches() {
        // A failed ASSERT returns from this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(parse_fixture("geryon_arches.des"), "");
        ASSERT_EQ(map_count(), 1);
        ASSERT_TRUE(dgn_place_map(0, false, true, true, {20, 20}));
        // Two of the three arches carry a marker; the third is plain and must outlast the horn.
        ASSERT_EQ(cells_of(feat::stone_arch).size(), 3u);
    }

    // Scans the whole grid, x first and then y, so a turned map is found as well.
    static std::vector<coord_def> cells_of(dungeon_feature_type feature) {
        std::vector<coord_def> cells;
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (current_level.feature_grid[x][y] == feature)
                    cells.emplace_back(x, y);
        return cells;
    }

    // As a member it is built before the constructor's body runs and destroyed after the
    // destructor's, so the resets in both have a console.
    headless_console console;
};

TEST_F(horn_of_geryon, in_the_vestibule_only_the_marked_arches_are_unbarred) {
    ASSERT_NO_FATAL_FAILURE(lay_the_arches());
    // The map may be turned: each marker stands on its own arch, wherever that went.
    std::vector<std::pair<coord_def, int>> barred;
    for (const map_marker* marker : current_level.markers.get_all(MAT_FEATURE)) {
        EXPECT_EQ(current_level.feature_grid(marker->pos), feat::stone_arch);
        // Position and feature are copied now because blowing the horn removes the markers. The
        // cast relies on get_all(MAT_FEATURE) giving feature markers only.
        barred.emplace_back(marker->pos, static_cast<const map_feature_marker*>(marker)->feature);
    }
    ASSERT_EQ(barred.size(), 2u);
    // Cleared first, so that the check at the end shows the evocation itself used the turn.
    you.turn_is_over = false;
    EXPECT_TRUE(evoke_item());
    EXPECT_TRUE(printed_in_order({"You produce a weird and mournful sound.", "Your way has been unbarred."}));
    for (const auto& [cell, feature] : barred)
        EXPECT_EQ(current_level.feature_grid(cell), feature);
    std::vector<int> opened;
    for (const auto& pair : barred)
        opened.push_back(pair.second);
    // Sorting makes the comparison independent of the order in which the markers were handed out.
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<int>{feat::floor, enter_dis}));
    // The plain arch stays, and no marker is left.
    EXPECT_EQ(cells_of(feat::stone_arch).size(), 1u);
    EXPECT_TRUE(current_level.markers.get_all(MAT_FEATURE).empty());
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(horn_of_geryon, a_vestibule_without_arches_only_hears_the_sound) {
    EXPECT_EQ(blow_horn_of_geryon(), 0);
    EXPECT_TRUE(was_printed("You produce a weird and mournful sound."));
    EXPECT_FALSE(was_printed("Your way has been unbarred."));
}

TEST_F(horn_of_geryon, elsewhere_the_horn_calls_a_hostile_beast_and_opens_nothing) {
    ASSERT_NO_FATAL_FAILURE(lay_the_arches());
    // Changed after the map is laid: the marked arches are present, and only the branch keeps them
    // barred.
    you.branch = BRANCH_DUNGEON;
    EXPECT_EQ(blow_horn_of_geryon(), 0);
    EXPECT_TRUE(was_printed("You produce a hideous howling noise!"));
    EXPECT_EQ(cells_of(feat::stone_arch).size(), 3u);
    int beasts = 0;
    for (const monsters& m : current_level.mons) {
        if (m.type != MONS_BEAST)
            continue;
        ++beasts;
        EXPECT_EQ(m.attitude, ATT_HOSTILE);
        // The beast is hostile and yet carries MF_CREATED_FRIENDLY; both must hold together.
        EXPECT_NE(m.flags & MF_CREATED_FRIENDLY, 0u);
    }
    EXPECT_EQ(beasts, 1);
}

}  // namespace
