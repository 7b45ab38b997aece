/*
 * Checks the glyph grid itself: its lookups, its turns and mirrors, its copies, and its placing on
 * the level. Rows may differ in length until something pads them, and markers and the colour
 * overlay have to follow the glyphs through each change of shape. Transforms wait in a list that
 * run_transforms applies in order, stopping at the first error. Placing on the level writes to the
 * global current_level, so that test clears the markers and restores the cell it touched.
 */
#include "leveldesign/map_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hex_region.h"
#include "levelgen/level_colours.h"
#include "world/level_state.h"
#include "core/random.h"
#include "map_lines_support.h"
#include "world/map_markers.h"

namespace {

// The least that makes a marker concrete. The clone uses the implicit copy constructor, so it
// takes the position along.
struct test_marker : map_marker {
    explicit test_marker(const coord_def& pos_) : map_marker(MAT_FEATURE, pos_) {}
    map_marker* clone() const override { return new test_marker(*this); }
    std::string describe() const override { return "test"; }
};

TEST(map_lines, rows_keep_their_lengths_until_padded) {
    map_lines map = grid_of({"ab", "abcd", "a"});
    EXPECT_EQ(map.width(), 4);
    EXPECT_EQ(map.height(), 3);
    EXPECT_EQ(map.rows()[2], "a");
    // Reads past a short row see a blank, never past the row.
    EXPECT_EQ(map.glyph_at(3, 2), ' ');
    // A column inside the map's width can still lie outside a short row, and such a cell does not
    // belong to the map.
    EXPECT_FALSE(map.is_map_cell(coord_def(3, 2)));
    EXPECT_EQ(map.cells_of('d'), (std::vector<coord_def>{coord_def(3, 1)}));
    map.pad_rows();
    EXPECT_EQ(map.rows()[2], "a   ");
}

TEST(map_lines, cells_are_found_in_their_orders) {
    map_lines map = grid_of({"a.a", "ab "});
    // This cell is inside its row but holds a blank, which does not count as part of the map
    // either.
    EXPECT_FALSE(map.is_map_cell(coord_def(2, 1)));
    EXPECT_FALSE(map.is_map_cell(coord_def(-1, 0)));
    EXPECT_FALSE(map.is_map_cell(coord_def(3, 0)));
    EXPECT_TRUE(map.is_map_cell(coord_def(1, 0)));
    // The cells come in reverse reading order: bottom row first, and right to left within a row.
    EXPECT_EQ(map.cells_of('a'), (std::vector<coord_def>{coord_def(0, 1), coord_def(2, 0), coord_def(0, 0)}));
    // The scan follows the grid, not the order of the glyphs asked for: x in the top row wins over
    // y below it, though y is named first.
    EXPECT_EQ(grid_of({"..x", "y.."}).first_cell_of("yx"), coord_def(2, 0));
    EXPECT_EQ(map.first_cell_of("z"), coord_def(-1, -1));
    EXPECT_EQ(map.find_first_glyph('b'), coord_def(1, 1));
    EXPECT_EQ(map.find_first_glyph('q'), coord_def(-1, -1));
}

TEST(map_lines, solid_edges_answer_for_each_orientation) {
    map_lines map = grid_of({"xxxx", "b..c", "vvvv"});
    for (int orientation = MAP_NORTH; orientation <= MAP_SOUTHEAST; ++orientation)
        EXPECT_TRUE(map.edges_solid_for(orientation)) << orientation;
    // A floating map gets false even when its whole border is solid.
    EXPECT_FALSE(map.edges_solid_for(MAP_FLOAT));

    map_lines gap = grid_of({"x xx", "b..c", "vvvv"});
    for (int orientation = MAP_NORTH; orientation <= MAP_SOUTHEAST; ++orientation) {
        const bool north = orientation == MAP_NORTH || orientation == MAP_NORTHEAST || orientation == MAP_NORTHWEST;
        EXPECT_EQ(gap.edges_solid_for(orientation), !north) << orientation;
    }
    // A mirror turns the question over.
    gap.vmirror();
    EXPECT_TRUE(gap.edges_solid_for(MAP_NORTH));
    EXPECT_FALSE(gap.edges_solid_for(MAP_SOUTH));
}

TEST(map_lines, markers_turn_and_mirror_with_the_grid) {
    const struct {
        const char* name;
        void (*change)(map_lines&);
        // For the 3 by 2 grid a clockwise turn sends (x, y) to (1 - y, x), so (1, 0) lands on (1,
        // 1); anticlockwise it is (y, 2 - x), giving (0, 1).
        coord_def expected;
    } cases[] = {
        {"clockwise", [](map_lines& m) { m.rotate(true); }, coord_def(1, 1)},
        {"anticlockwise", [](map_lines& m) { m.rotate(false); }, coord_def(0, 1)},
        {"hmirror", [](map_lines& m) { m.hmirror(); }, coord_def(1, 0)},
        {"vmirror", [](map_lines& m) { m.vmirror(); }, coord_def(1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map_lines map = grid_of({"aMb", "cde"});
        map.add_marker(new test_marker(coord_def(1, 0)));
        c.change(map);
        ASSERT_EQ(map.marker_list().size(), 1u);
        EXPECT_EQ(map.marker_list()[0]->pos, c.expected);
        EXPECT_EQ(map.glyph_at(c.expected), 'M');
    }
}

TEST(map_lines, mirrors_and_turns_move_glyphs_and_colours_together) {
    map_lines map = grid_of({"abc", "d"});
    ASSERT_EQ(map.add_colour("a = red"), "");
    ASSERT_EQ(map.run_transforms(), "");
    map.rotate(true);
    // The short row counts as "d" and two blanks, and each column read from the bottom up becomes
    // a row, the first being "da".
    EXPECT_EQ(map.rows(), (std::vector<std::string>{"da", " b", " c"}));
    EXPECT_EQ(map.width(), 2);
    ASSERT_NE(map.colour_overlay(), nullptr);
    EXPECT_EQ((*map.colour_overlay())(1, 0), 4);
    map.rotate(false);
    // Turning back restores the places but not the lengths: the padding stays in the second row.
    EXPECT_EQ(map.rows(), (std::vector<std::string>{"abc", "d  "}));
    EXPECT_EQ((*map.colour_overlay())(0, 0), 4);
    map.hmirror();
    EXPECT_EQ(map.rows(), (std::vector<std::string>{"cba", "  d"}));
    EXPECT_EQ((*map.colour_overlay())(2, 0), 4);
    // The mirror must move the colour rather than copy it, so the cell it left is 0 again.
    EXPECT_EQ((*map.colour_overlay())(0, 0), 0);
}

TEST(map_lines, a_failing_transform_stops_the_run_and_keeps_the_list) {
    map_lines map = grid_of({"ab"});
    ASSERT_EQ(map.add_subst("a = c"), "");
    ASSERT_EQ(map.add_marker_spec("z = lua:{}"), "");  // fails only when applied
    EXPECT_EQ(map.run_transforms(), "cant find key 'z' for marker");
    EXPECT_EQ(map.transform_list().size(), 2u);
    // The substitution ahead of the failing marker has already been applied, and the failure does
    // not undo it.
    EXPECT_EQ(map.rows()[0], "cb");
    EXPECT_EQ(map.run_transforms(), "cant find key 'z' for marker");

    map_lines ok = grid_of({"ab"});
    // The key exists in this grid, so the run gets as far as parsing the marker text and fails
    // there instead.
    ASSERT_EQ(ok.add_marker_spec("a = nothing:parses"), "");
    EXPECT_EQ(ok.run_transforms(), "Unable to parse marker from nothing:parses");
    ok.remove_transforms_of_type(TT_MARKER);
    EXPECT_EQ(ok.run_transforms(), "");
    EXPECT_TRUE(ok.transform_list().empty());
}

TEST(map_lines, copies_take_the_rows_but_not_the_transforms) {
    map_lines map = grid_of({"ab", "c"});
    ASSERT_EQ(map.add_shuffle("ab"), "");
    map.add_marker(new test_marker(coord_def(0, 0)));
    map_lines copy(map);
    EXPECT_EQ(copy.rows(), map.rows());
    EXPECT_EQ(copy.width(), 2);
    EXPECT_TRUE(copy.transform_list().empty());
    EXPECT_TRUE(copy.marker_list().empty());

    const map_lines& same = map;
    map = same;  // itself: nothing changes
    EXPECT_EQ(map.transform_list().size(), 1u);
    // Assignment replaces everything: the target loses its own shuffle and marker because the
    // source has none.
    map = copy;
    EXPECT_TRUE(map.transform_list().empty());
    EXPECT_TRUE(map.marker_list().empty());
    map.clear();
    EXPECT_EQ(map.height(), 0);
    EXPECT_EQ(map.width(), 0);
}

TEST(map_lines, placing_a_map_hands_its_markers_and_colours_to_the_level) {
    current_level.markers.clear();
    map_lines map = grid_of({"ab"});
    map.add_marker(new test_marker(coord_def(1, 0)));
    const hex_region region(30, 40, 2, 1, 0);
    map.put_on_level(region);
    // The level takes the markers over, so the map's list is empty and a second placing cannot add
    // them twice.
    EXPECT_TRUE(map.marker_list().empty());
    // Local (1, 0) in a region that starts at (30, 40) is (31, 40) on the level.
    EXPECT_EQ(current_level.markers.get_markers_at(coord_def(31, 40)).size(), 1u);

    ASSERT_EQ(map.add_colour("b = blue"), "");
    ASSERT_EQ(map.run_transforms(), "");
    const coord_def cell = region.to_global(1, 0).cell;
    const unsigned short before = current_level.colour_grid(cell);
    const dungeon_feature_type feature = current_level.feature_grid(cell);
    map.put_on_level(region);
    EXPECT_EQ(current_level.colour_grid(cell), 1);
    // The colour belongs to the feature under it: once that changes, the snapshot takes it off.
    current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature + 1);
    apply_colour_snapshot();
    EXPECT_EQ(current_level.colour_grid(cell), 0);
    current_level.feature_grid(cell) = feature;
    current_level.colour_grid(cell) = before;
    current_level.markers.clear();
}

}  // namespace
