/*
 * Exercises the helpers that count, replace, draw and search cells of the global level grid. Each
 * test starts from a grid filled with 1, places a few features and marks, calls a helper and reads
 * back counts, cells or a strip drawn by read_level. The helpers work on the shared current_level,
 * level_build_mask and level_veto, so a mark or feature set early in a test still holds for its
 * later checks. A search that finds nothing answers (0, 0).
 */
#include "levelgen/grid_primitives.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "world/level_state.h"
#include "core/random.h"

namespace {

class grid_primitives : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{1});
    }
    static void set(int x, int y, int f) { current_level.feature_grid[x][y] = dungeon_feature_type{f}; }
    static int at(int x, int y) { return current_level.feature_grid[x][y]; }
};

}  // namespace

TEST_F(grid_primitives, rects_exclude_and_boxes_include_their_far_corner) {
    // The far corner (13, 12) is left out, so the rectangle is x 10 to 12 by y 10 to 11, six
    // cells; with one of them set to 67, five others remain.
    EXPECT_EQ(count_other_in_rect(10, 10, 13, 12, 1), 0);
    set(11, 11, 67);
    EXPECT_EQ(count_in_rect(10, 10, 13, 12, 67), 1);
    EXPECT_EQ(count_other_in_rect(10, 10, 13, 12, 1), 1);
    EXPECT_EQ(count_other_in_rect(10, 10, 13, 12, 67), 5);
    // Neighbours are counted on the square grid: (11, 11) is a diagonal away, which would be two
    // steps on the hex grid.
    EXPECT_EQ(count_around(12, 12, 67), 1);
    EXPECT_EQ(count_around(13, 13, 67), 0);

    replace_in_rect(10, 10, 12, 12, 1, 2);
    EXPECT_EQ(at(10, 10), 2);
    EXPECT_EQ(at(11, 11), 67);
    EXPECT_EQ(at(12, 10), 1);

    level_build_mask[21][21] = BMASK_VAULT;
    replace_in_box(20, 20, 22, 22, 1, 67, BMASK_VAULT);
    EXPECT_EQ(at(22, 22), 67);
    EXPECT_EQ(at(21, 21), 1);
    EXPECT_TRUE(box_has_feature(20, 20, 22, 22, 67));
    EXPECT_FALSE(box_has_feature(23, 23, 30, 30, 67));
    EXPECT_FALSE(box_has_feature(0, 0, 111, 111, 0));
}

TEST_F(grid_primitives, draw_box_walls_the_border_and_floors_the_inside) {
    EXPECT_TRUE(draw_box(30, 30, 34, 33, 67, 2, 0));
    EXPECT_EQ(read_level(30, 30, 5, 4), (std::vector<std::string>{"xxxxx", "x...x", "x...x", "xxxxx"}));
    EXPECT_FALSE(draw_box(29, 29, 31, 31, 65, 1, 67));  // holds floor: unchanged
    // Had the refused box been drawn, (30, 30) would be its inside and hold 65.
    EXPECT_EQ(at(30, 30), 2);
    // An inside feature of 0 leaves the middle cell as it was, here rock.
    EXPECT_TRUE(draw_box(40, 40, 42, 42, 0, 2, 0));
    EXPECT_EQ(read_level(40, 40, 3, 3), (std::vector<std::string>{"xxx", "x#x", "xxx"}));
}

TEST_F(grid_primitives, find_first_feature_scans_rows_and_skips_the_edges) {
    set(0, 5, 82);
    set(5, 0, 82);
    EXPECT_EQ(find_first_feature(82), coord_def(0, 0));
    set(9, 3, 82);
    set(3, 4, 82);
    // Rows come first: (9, 3) wins over (3, 4) by its lower y despite its higher x.
    EXPECT_EQ(find_first_feature(82), coord_def(9, 3));
}

TEST_F(grid_primitives, distance_bands_give_the_first_band_that_reaches) {
    const hex_region box = hex_region::rectangle(40, 50, 46, 50);
    // Distances run from 0 to 6 along the row and the limits are inclusive: 0 to 3 take feature 2,
    // 4 and 5 take feature 4, and 6 lies past the last band and stays rock.
    fill_distance_bands(box, coord_def(40, 50), true, 0, 1, {{3, 2}, {5, 4}});
    EXPECT_EQ(read_level(40, 50, 7, 1), (std::vector<std::string>{"xxxx??#"}));
    EXPECT_EQ(at(44, 50), 4);

    const hex_region other = hex_region::rectangle(40, 60, 43, 60);
    level_build_mask[41][60] = BMASK_VAULT;
    // With false the distances are squared, so x 42 counts as 4 and x 43 as 9. The {0, 0} entry
    // ends the list: 9 would fit under 100, but that band is not reached and the cell stays rock.
    fill_distance_bands_list(other, coord_def(40, 60), false, 1, {{4, 67}, {0, 0}, {100, 2}});
    EXPECT_EQ(read_level(40, 60, 4, 1), (std::vector<std::string>{".#.#"}));  // 0, masked, 4, 9
}

TEST_F(grid_primitives, region_operations_on_a_hexagon) {
    const hex_region hexagon = hex_region::hexagon(hex_pos(55, 55), 2);
    level_build_mask(hex_pos(55, 55).cell) = BMASK_VAULT;
    region_replace(hexagon, 1, 67, BMASK_VAULT);
    int floors = 0;
    for (const hex_vec& v : hex_disc(2))
        floors += current_level.feature_grid(hex_pos(55, 55) + v) == 67;
    // A radius of 2 covers 1 + 6 + 12 = 19 cells. The masked centre is skipped and stays rock,
    // which is why the region still has a feature other than 67.
    EXPECT_EQ(floors, 18);
    EXPECT_TRUE(region_has_other_feature(hexagon, 67));
    EXPECT_TRUE(region_touches_marked(hexagon, level_build_mask));
    EXPECT_FALSE(region_touches_marked(hex_region::hexagon(hex_pos(20, 20), 2), level_build_mask));

    ring_region(hexagon, 1, 2);
    int stone = 0;
    for (const hex_vec& v : hex_ring(3, 0))
        stone += current_level.feature_grid(hex_pos(55, 55) + v) == 2;
    EXPECT_EQ(stone, 18);

    EXPECT_EQ(random_cell_with_feature(106, 0), coord_def(0, 0));
    current_level.feature_grid.init(dungeon_feature_type{2});
    seed_rng(5);
    const coord_def found = random_cell_with_feature(2, 0);
    EXPECT_NE(found, coord_def(0, 0));
    EXPECT_LE(hex_distance(found, coord_def(55, 55)), 49);
    // The whole grid holds 2 by now, so the mask alone makes this search come back empty.
    level_build_mask.init(BMASK_VAULT);
    EXPECT_EQ(random_cell_with_feature(2, BMASK_VAULT), coord_def(0, 0));
}

TEST_F(grid_primitives, corners_decide_overlaps) {
    const hex_region a = hex_region::rectangle(10, 10, 20, 12);
    const hex_region b = hex_region::rectangle(14, 5, 16, 30);  // crosses a, no corner inside
    const hex_region c = hex_region::rectangle(19, 11, 25, 25);
    EXPECT_EQ(region_corners(a), (std::vector<coord_def>{{0, 0}, {10, 0}, {0, 2}, {10, 2}}));
    EXPECT_FALSE(regions_overlap(a, b));
    // The corner (19, 11) of c lies inside a, which is enough.
    EXPECT_TRUE(regions_overlap(a, c));
    EXPECT_TRUE(overlaps_any_region(a, {b, c}));
    EXPECT_FALSE(overlaps_any_region(a, {b}));
    EXPECT_TRUE(region_contains_region(hex_region::rectangle(0, 0, 50, 50), a));
    EXPECT_FALSE(region_contains_region(a, c));
    // Blocking takes both an overlapped room and a marked cell in a. The cell (12, 11) marked next
    // lies in a but not in c, so the mark need not be in the shared part.
    EXPECT_FALSE(room_blocked(a, {c}, level_build_mask));
    level_build_mask[12][11] = BMASK_VAULT;
    EXPECT_TRUE(room_blocked(a, {c}, level_build_mask));
    EXPECT_FALSE(room_blocked(a, {b}, level_build_mask));
    // The z limits cut off the plain box corner (0, 0), whose z is 0, so the corners must be those
    // of the clipped shape.
    for (const coord_def& corner : region_corners(hex_region(hex_pos(55, 55), 5, 5, 0, -6, -2)))
        EXPECT_TRUE(hex_region(hex_pos(55, 55), 5, 5, 0, -6, -2).contains_local(corner));
}

TEST_F(grid_primitives, random_cells_of_regions) {
    seed_rng(9);
    const hex_region limited(hex_pos(55, 55), 6, 6, 0, -7, -3);
    for (int i = 0; i < 50; ++i) {
        const coord_def local = limited.to_local(random_cell_in_region(limited));
        const int z = -local.x - local.y;
        EXPECT_TRUE(z >= -7 && z <= -3) << local;
    }
    EXPECT_FALSE(level_veto);
    // No local cell has z in the limits: bounded, and the try is vetoed.
    random_cell_in_region(hex_region(hex_pos(55, 55), 2, 2, 0, -20, -10));
    EXPECT_TRUE(level_veto);

    const hex_region box = hex_region::rectangle(10, 10, 12, 11);
    for (int i = 0; i < 20; ++i) {
        // This position is already local to the region, unlike the one from random_cell_in_region,
        // which needed to_local.
        const coord_def p = random_perimeter_cell(box);
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.y >= 0 && p.y <= 1) << p;
    }
    EXPECT_EQ(random_perimeter_cell(hex_region()), coord_def(0, 0));
}

TEST_F(grid_primitives, cell_tests) {
    struct row {
        int feature;
        bool plain_wall;
        bool open;
    };
    const row rows[] = {{1, true, false},   {2, true, true},   {3, false, true},
                        {4, true, true},    {5, false, true},  {6, true, true},
                        {8, true, true},    {9, false, true},  {7, false, true},
                        {61, false, true},  {67, false, true}, {21, false, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.feature);
        // Not being a plain wall does not make a feature open: 7, 9 and 21 are neither.
        EXPECT_EQ(is_plain_wall_feature(r.feature), r.plain_wall);
    }
    // Solid features other than doors and rock are closed.
    for (int f : {2, 4, 6, 7, 8, 9, 21, 30})
        EXPECT_FALSE(is_open_feature(f)) << f;
    for (int f : {3, 5, 31, 61, 62, 67, 82})
        EXPECT_TRUE(is_open_feature(f)) << f;
    EXPECT_FALSE(is_open_feature(1));

    set(30, 30, 67);
    EXPECT_TRUE(is_open_cell(hex_pos(30, 30)));
    level_build_mask[30][30] = BMASK_OPAQUE;
    EXPECT_FALSE(is_open_cell(hex_pos(30, 30)));
    EXPECT_TRUE(is_plain_wall_at(hex_pos(31, 30)));

    // Reach is measured along each axis: (30, 30) is 2 off in x and y from (32, 32) and so in
    // reach, but 3 off from (33, 33).
    EXPECT_TRUE(masked_cell_near(coord_def(32, 32), 2, BMASK_OPAQUE));
    EXPECT_FALSE(masked_cell_near(coord_def(33, 33), 2, BMASK_OPAQUE));
    EXPECT_FALSE(masked_cell_near(coord_def(32, 32), 2, BMASK_VAULT));
    level_build_mask[1][1] = BMASK_VAULT;  // outside in_bounds: never counts
    EXPECT_FALSE(masked_cell_near(coord_def(2, 2), 2, BMASK_VAULT));

    // At x 1 the cell is just out of bounds and the write is dropped; x 2 is the first column that
    // takes it.
    set_feature_if_in_bounds(coord_def(1, 50), 67);
    set_feature_if_in_bounds(coord_def(2, 50), 67);
    EXPECT_EQ(at(1, 50), 1);
    EXPECT_EQ(at(2, 50), 67);
}
