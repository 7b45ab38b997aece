// The counts of open and land areas.
#include "levelgen/area_fill.h"

#include <cstddef>
#include <vector>

#include "world/level_state.h"
#include "names/feature_names.h"
#include "levelgen/grid_primitives.h"

namespace {

bool is_land(int x, int y) {
    const int f = current_level.feature_grid[x][y];
    return f != feat::deep_water && f != feat::shallow_water;
}

// Follows parents to the root, halving the path on the way.
int find_root(int* parent, int r) {
    while (parent[r] != r) {
        parent[r] = parent[parent[r]];
        r = parent[r];
    }
    return r;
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

// Counts by runs of land down each column: a run joins every run of the previous column whose
// cells touch it, diagonals included, and each join of two areas takes one from the count.
// The layouts count after every draw of their islands, where filling every cell was too slow.
int count_land_areas(int margin) {
    constexpr int max_runs = hex_array_size * (hex_array_size / 2 + 1);
    struct run {
        int y1, y2;  // inclusive
    };
    std::vector<run> runs;
    std::vector<int> parent;
    runs.reserve(max_runs);
    parent.reserve(max_runs);
    int areas = 0;
    std::size_t previous = 0, current = 0;
    for (int x = margin; x < hex_array_size - margin; ++x) {
        previous = current;
        current = runs.size();
        std::size_t p = previous;
        for (int y = margin; y < hex_array_size - margin;) {
            if (!is_land(x, y)) {
                ++y;
                continue;
            }
            const int y1 = y;
            while (y < hex_array_size - margin && is_land(x, y))
                ++y;
            const int id = static_cast<int>(runs.size());
            runs.push_back({y1, y - 1});
            parent.push_back(id);
            ++areas;
            // Runs of the previous column ending above y1 - 1 touch no later run either.
            while (p < current && runs[p].y2 < y1 - 1)
                ++p;
            for (std::size_t q = p; q < current && runs[q].y1 <= y; ++q) {
                const int a = find_root(parent.data(), static_cast<int>(q));
                const int b = find_root(parent.data(), id);
                if (a != b) {
                    parent[a] = b;
                    --areas;
                }
            }
        }
    }
    return areas;
}
