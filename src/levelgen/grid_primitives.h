// The builders' toolkit on the feature grid: boxes, rects and hexagonal regions filled, searched and counted.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "names/dungeon_feature.h"
#include "levelgen/builder_state.h"

// "box" operations include both corners; "rect" ones exclude x2 and y2. A mask argument lets
// a cell change only where map_mask_allows holds with it.

void replace_in_box(int x1, int y1, int x2, int y2, int from, int to, int mask);
// Feature 0 gives false without looking.
bool box_has_feature(int x1, int y1, int x2, int y2, int feature);
// False, changing nothing, when the box holds avoid. Otherwise the border becomes wall and then
// the interior floor, each only when non-zero; true.
bool draw_box(int x1, int y1, int x2, int y2, int floor, int wall, int avoid);
void replace_in_rect(int x1, int y1, int x2, int y2, int from, int to);
int count_in_rect(int x1, int y1, int x2, int y2, int feature);
// The 3 by 3 square centred on the cell.
int count_around(int x, int y, int feature);
// The cells of the rect not holding the feature.
int count_other_in_rect(int x1, int y1, int x2, int y2, int feature);
// Rows y 1 to 111 outer, columns x 1 to 111 inner; (0, 0) when none.
coord_def find_first_feature(int feature);
void set_feature_if_in_bounds(const coord_def& cell, int feature);

// Region operations visit the region's cells in its own order; cells outside the level
// arrays are skipped.
void region_replace(const hex_region& region, int from, int to, int mask);
bool region_has_other_feature(const hex_region& region, int feature);
// Some cell has a non-zero value in grid.
bool region_touches_marked(const hex_region& region, const builder_mask_grid& grid);
// count times: grow the region by one and set its perimeter to the feature.
void ring_region(const hex_region& region, int count, int feature);

struct distance_band {
    int limit;
    int feature;
};
// Every from cell passing the mask gets the feature of the first band whose limit is at
// least its distance from centre: the storage max-norm, or the squared storage distance.
void fill_distance_bands(const hex_region& region, const coord_def& centre, bool max_norm,
                         int mask, int from, const std::vector<distance_band>& bands);
// The bands up to the first limit of 0, with mask BMASK_VAULT.
void fill_distance_bands_list(const hex_region& region, const coord_def& centre, bool max_norm,
                              int from, std::initializer_list<distance_band> bands);

// Most draws of a cell in a region with z limits; past it the try is vetoed.
constexpr int region_cell_draw_limit = 10000;
// A uniform local cell (a, then b), redrawn while it breaks the z limits; its global cell.
// Vetoes the try and gives the last draw when no draw fits within the limit.
hex_pos random_cell_in_region(const hex_region& region);
// A perimeter cell (local), uniform by reservoir sampling; (0, 0) for an empty walk.
coord_def random_perimeter_cell(const hex_region& region);
// Up to 100 draws within 49 of the centre; (0, 0) when none holds the feature and passes.
coord_def random_cell_with_feature(int feature, int mask);

// The region's corners in local cells.
std::vector<coord_def> region_corners(const hex_region& region);
bool region_contains_region(const hex_region& outer, const hex_region& inner);
// Corners only: two regions that cross without holding a corner of the other do not overlap.
bool regions_overlap(const hex_region& a, const hex_region& b);
bool overlaps_any_region(const hex_region& region, const std::vector<hex_region>& regions);
bool room_blocked(const hex_region& region, const std::vector<hex_region>& regions,
                  const builder_mask_grid& grid);

// Rock, stone, metal, green crystal and wax walls.
bool is_plain_wall_feature(int feature);
bool is_plain_wall_at(const hex_pos& p);
// Some in-bounds cell of the square of radius r round the cell fails the mask.
bool masked_cell_near(const coord_def& cell, int r, int mask);
// Not rock, and not solid or a door.
bool is_open_feature(int feature);
// Not under an opaque map, and an open feature.
bool is_open_cell(const hex_pos& p);
