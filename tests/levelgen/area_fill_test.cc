/*
 * Checks the flood fill and the counts of open and land areas, partly on drawn maps with known
 * answers and partly on random grids against recursive statements of the same rules. The
 * generators have fixed seeds, so a failing trial comes back on the next run. Fills leave their
 * labels in the global travel_point_distance, which is why it is reset before a fill and copied
 * before the next one. The land reference keeps its marks in a grid of its own and leaves the
 * global labels alone.
 */
#include "levelgen/area_fill.h"

#include <random>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "world/level_state.h"
#include "levelgen/grid_primitives.h"
#include "names/feature_names.h"

namespace {

using area_fill = clean_globals;

// The fill as the recursive rule states it, for comparing orders on small areas.
void recursive_fill(const hex_pos& p, int label, std::vector<coord_def>& visits) {
    // The caller lists a cell before this test, so an open cell outside the bounds is listed but
    // gets no label. The label is written before the loop; otherwise two open neighbours would
    // call each other without end.
    if (!in_bounds(p))
        return;
    travel_point_distance(p) = label;
    for (const hex_vec d : hex_ring(1, 0)) {
        const hex_pos n = p + d;
        if (travel_point_distance(n) != 0 || !is_open_cell(n))
            continue;
        visits.push_back(n.cell);
        recursive_fill(n, label, visits);
    }
}

// 8-connected land cells from x, y within the margin, marked in seen, as the counting rule states.
void mark_land(int x, int y, int margin, std::vector<std::vector<bool>>& seen) {
    // The range tests come first so that seen is not read outside its size: with margin 0, a step
    // west from column 0 gives x = -1 and returns here.
    if (x < margin || y < margin || x >= hex_array_size - margin || y >= hex_array_size - margin ||
        seen[x][y])
        return;
    const int f = current_level.feature_grid[x][y];
    if (f == feat::shallow_water || f == feat::deep_water)
        return;
    seen[x][y] = true;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            mark_land(x + dx, y + dy, margin, seen);
}

int reference_land_areas(int margin) {
    std::vector<std::vector<bool>> seen(hex_array_size, std::vector<bool>(hex_array_size));
    int areas = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            // The margin is tested here as well because areas is raised before mark_land is
            // called; land in the margin would otherwise count, one area a cell.
            const bool inside = x >= margin && y >= margin && x < hex_array_size - margin &&
                                y < hex_array_size - margin;
            const int f = current_level.feature_grid[x][y];
            if (!inside || seen[x][y] || f == feat::shallow_water || f == feat::deep_water)
                continue;
            ++areas;
            mark_land(x, y, margin, seen);
        }
    return areas;
}

}  // namespace

TEST_F(area_fill, the_neighbour_order_is_the_ring_from_east_clockwise) {
    const hex_vec expected[] = {{1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(hex_neighbour_steps[i], expected[i]) << i;
}

TEST_F(area_fill, the_stack_fill_visits_and_labels_as_the_recursive_rule) {
    std::mt19937 gen(7);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        current_level.feature_grid.init(dungeon_feature_type{1});
        // Random open cells in a box that reaches the margin on one side.
        for (int x = 0; x < 24; ++x)
            for (int y = 40; y < 64; ++y)
                if (gen() % 100 < 62)
                    current_level.feature_grid[x][y] = dungeon_feature_type{gen() % 5 ? 67 : 3};
        const hex_pos start(12, 52);
        current_level.feature_grid(start) = dungeon_feature_type{67};

        reset_travel_point_distance();
        std::vector<coord_def> expected;
        recursive_fill(start, 3, expected);
        const auto expected_labels = travel_point_distance;

        reset_travel_point_distance();
        std::vector<coord_def> visits;
        hex_flood_fill(start, 3, [&](const coord_def& c) { visits.push_back(c); }, is_open_cell);
        ASSERT_EQ(visits, expected);
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                ASSERT_EQ(travel_point_distance[x][y], expected_labels[x][y]) << x << "," << y;
    }
}

TEST_F(area_fill, a_start_outside_the_bounds_fills_nothing) {
    current_level.feature_grid.init(dungeon_feature_type{67});
    reset_travel_point_distance();
    int visits = 0;
    // Column 1 is inside the arrays but outside the bounds, and the grid is 67 throughout, so it
    // is the bounds that stop the fill.
    hex_flood_fill(hex_pos(1, 50), 1, [&](const coord_def&) { ++visits; }, is_open_cell);
    EXPECT_EQ(visits, 0);
    EXPECT_EQ(travel_point_distance[1][50], 0);
}

TEST_F(area_fill, an_opaque_map_over_the_corridor_makes_two_areas) {
    draw_level(fixture_file_rows("two_rooms.txt"), 20, 20);
    EXPECT_EQ(count_open_areas(), 1);
    for (int x = 25; x <= 27; ++x)
        level_build_mask[x][21] = BMASK_OPAQUE;
    // The three masked cells no longer count as open, which cuts the corridor, and the labels left
    // by the count differ between the two rooms.
    EXPECT_EQ(count_open_areas(), 2);
    EXPECT_NE(travel_point_distance[20][20], travel_point_distance[32][22]);
    // An open cell outside the bounds is an area of its own, even next to another.
    current_level.feature_grid[1][60] = dungeon_feature_type{67};
    // Neither cell passes a label to the other, so the total is 2 rooms + 1 + 1 = 4.
    current_level.feature_grid[1][61] = dungeon_feature_type{67};
    EXPECT_EQ(count_open_areas(), 4);
}

TEST_F(area_fill, the_whole_hexagon_is_one_open_area) {
    current_level.feature_grid.init(dungeon_feature_type{1});
    for (const hex_vec& v : hex_disc(53))
        current_level.feature_grid(level_centre + v) = dungeon_feature_type{67};
    // A cell of the disc outside the bounds would be an area of its own and push the count past 1,
    // so this also holds the disc to the bounds.
    EXPECT_EQ(count_open_areas(), 1);
}

TEST_F(area_fill, land_areas_join_at_corners_and_respect_the_margin) {
    current_level.feature_grid.init(dungeon_feature_type{62});
    draw_level(fixture_file_rows("islands.txt"), 30, 30);
    // Clears all but the 10 by 6 window at x 30 to 39 and y 30 to 35, so that nothing around the
    // islands is counted.
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (x < 30 || y < 30 || x >= 40 || y >= 36)
                current_level.feature_grid[x][y] = dungeon_feature_type{62};
    EXPECT_EQ(count_land_areas(1), 2);
    current_level.feature_grid[0][0] = dungeon_feature_type{67};  // inside margin 0 only
    EXPECT_EQ(count_land_areas(1), 2);
    EXPECT_EQ(count_land_areas(0), 3);
}

TEST_F(area_fill, land_areas_count_as_the_cell_by_cell_rule_on_random_shores) {
    std::mt19937 gen(11);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        current_level.feature_grid.init(dungeon_feature_type{62});
        // Scattered land in a box that crosses the margin at the corner, with rock beyond it.
        const int density = 30 + static_cast<int>(gen() % 40);
        for (int x = 0; x < 28; ++x)
            for (int y = 0; y < 28; ++y)
                if (static_cast<int>(gen() % 100) < density)
                    current_level.feature_grid[x][y] = dungeon_feature_type{gen() % 3 ? 67 : 1};
                else if (gen() % 2)
                    current_level.feature_grid[x][y] = feat::shallow_water;
        const int margin = static_cast<int>(gen() % 4);
        ASSERT_EQ(count_land_areas(margin), reference_land_areas(margin)) << margin;
    }
}
