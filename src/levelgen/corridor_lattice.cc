// The corridor search's view of the level.
#include "levelgen/corridor_lattice.h"

#include <algorithm>
#include <cstring>

#include "core/global_resets.h"
#include "world/level_state.h"
#include "levelgen/builder_state.h"
#include "names/travel_terrain.h"

namespace {

// Each array cell's place on the lattice and the part of its kind that depends on the cell
// alone: usable when in bounds, and the outer cost.
struct lattice_geometry {
    FixedArray<int, hex_array_size, hex_array_size> index;
    FixedArray<unsigned char, hex_array_size, hex_array_size> kind;
    std::array<unsigned char, 256> feature_kind{};  // open with its cost, or the cost of rock

    lattice_geometry() {
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y) {
                const hex_pos p(x, y);
                index[x][y] = lattice_index(p);
                kind[x][y] = static_cast<unsigned char>((in_bounds(p) ? lattice_usable : 0) +
                                                        (in_map_hexagon(p, 6, 0) ? 0 : 2 << 2));
            }
        for (int f = 0; f < 256; ++f)
            feature_kind[static_cast<std::size_t>(f)] =
                feature_is_traversable(f) ? lattice_open + (1 << 2) : 6 << 2;
    }
};

const lattice_geometry& geometry() {
    static const lattice_geometry g;
    return g;
}

// The kinds with the features and mask values they were read from: a cell is reread when
// either differs from the level's, and all of them for another mask.
struct kinds_cache {
    bool read = false;
    int mask = 0;
    FixedArray<dungeon_feature_type, hex_array_size, hex_array_size> features;
    builder_mask_grid mask_values;
    lattice_kinds kinds{};
};

kinds_cache cache;

void reset_kinds_cache() { cache.read = false; }

// The cache is internal to this file, so the check of external globals does not list it.
const global_reset_registration reset_kinds_cache_registration(230, reset_kinds_cache, {});

unsigned char cell_kind(const lattice_geometry& g, int x, int y, int mask) {
    const auto f = static_cast<unsigned>(current_level.feature_grid[x][y]);
    // A mask of 0 meets no cell's bits, as map_mask_allows has it.
    const bool masked = (level_build_mask[x][y] & mask) != 0;
    const unsigned char k = g.kind[x][y] & static_cast<unsigned char>(~(masked ? lattice_usable : 0));
    return static_cast<unsigned char>(k + (f < 256u ? g.feature_kind[f] : 6 << 2));
}

void reread_cell(const lattice_geometry& g, int x, int y, int mask) {
    cache.features[x][y] = current_level.feature_grid[x][y];
    cache.mask_values[x][y] = level_build_mask[x][y];
    cache.kinds[static_cast<std::size_t>(g.index[x][y])] = cell_kind(g, x, y, mask);
}

// A storage column is one x: its cells are compared in one go, and those of a changed one
// one by one.
bool column_unchanged(int x) {
    return std::memcmp(&cache.features[x][0], &current_level.feature_grid[x][0],
                       sizeof(dungeon_feature_type) * hex_array_size) == 0 &&
           std::memcmp(&cache.mask_values[x][0], &level_build_mask[x][0],
                       sizeof(cache.mask_values[x][0]) * hex_array_size) == 0;
}

}  // namespace

const lattice_kinds& corridor_lattice_kinds(int mask) {
    const lattice_geometry& g = geometry();
    const bool all = !cache.read || cache.mask != mask;
    cache.read = true;
    cache.mask = mask;
    for (int x = 0; x < hex_array_size; ++x) {
        if (!all && column_unchanged(x))
            continue;
        for (int y = 0; y < hex_array_size; ++y)
            if (all || cache.features[x][y] != current_level.feature_grid[x][y] ||
                cache.mask_values[x][y] != level_build_mask[x][y])
                reread_cell(g, x, y, mask);
    }
    return cache.kinds;
}
