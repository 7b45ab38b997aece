// The counts of open and land areas.
#include "levelgen/area_fill.h"

#include "core/fixed_array.h"
#include "world/level_state.h"
#include "names/feature_names.h"
#include "levelgen/grid_primitives.h"

namespace {

using byte_grid = FixedArray<unsigned char, hex_array_size, hex_array_size>;

bool inside(int x, int y, int margin) {
    return x >= margin && x < hex_array_size - margin && y >= margin &&
           y < hex_array_size - margin;
}

// Marks every cell still 0 that is 8-connected to start within the margin, the neighbours
// dx outer and dy inner.
void mark_square_area(byte_grid& grid, const coord_def& start, int margin) {
    grid(start) = 1;
    depth_first_walk(
        start, 9,
        [](const coord_def& c, int i) { return coord_def(c.x + i / 3 - 1, c.y + i % 3 - 1); },
        [&](const coord_def& n) {
            if (!inside(n.x, n.y, margin) || grid(n) != 0)
                return false;
            grid(n) = 1;
            return true;
        });
}

}  // namespace

int count_open_areas() {
    reset_travel_point_distance();
    int areas = 0;
    for (int y = 0; y < hex_array_size; ++y)
        for (int x = 0; x < hex_array_size; ++x) {
            const hex_pos p(x, y);
            if (travel_point_distance(p) != 0 || !is_open_cell(p))
                continue;
            hex_flood_fill(p, ++areas, ignore_cell(), is_open_cell);
        }
    return areas;
}

int count_land_areas(int margin) {
    byte_grid grid;
    grid.init(0);
    for (int x = margin; x < hex_array_size - margin; ++x)
        for (int y = margin; y < hex_array_size - margin; ++y) {
            const int f = current_level.feature_grid[x][y];
            grid[x][y] = f == feat::deep_water || f == feat::shallow_water;
        }
    int areas = 0;
    for (int x = margin; x < hex_array_size - margin; ++x)
        for (int y = margin; y < hex_array_size - margin; ++y)
            if (grid[x][y] == 0) {
                ++areas;
                mark_square_area(grid, coord_def(x, y), margin);
            }
    return areas;
}
