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

// A storage column is one x. Its cells from y to y + count differ from those the kinds were
// read from, the mask values asked only when they may have changed.
bool cells_changed(int x, int y, int count, bool masks_changed) {
    const auto n = static_cast<std::size_t>(count);
    return std::memcmp(&cache.features[x][y], &current_level.feature_grid[x][y], sizeof(dungeon_feature_type) * n) != 0 ||
           (masks_changed &&
            std::memcmp(&cache.mask_values[x][y], &level_build_mask[x][y], sizeof(cache.mask_values[x][y]) * n) != 0);
}

bool cell_changed(int x, int y) {
    return cache.features[x][y] != current_level.feature_grid[x][y] || cache.mask_values[x][y] != level_build_mask[x][y];
}

// The mask values seldom change between searches: they are compared whole first.
bool any_mask_value_changed() {
    constexpr std::size_t size = sizeof(level_build_mask[0][0]) * hex_array_size * hex_array_size;
    static_assert(sizeof(builder_mask_grid) == size, "the grid is one block");
    return std::memcmp(&cache.mask_values[0][0], &level_build_mask[0][0], size) != 0;
}

// A changed column is compared again in pieces, and the cells of a changed piece one by one.
constexpr int piece_cells = 16;
static_assert(hex_array_size % piece_cells == 0);

}  // namespace

const lattice_kinds& corridor_lattice_kinds(int mask) {
    const lattice_geometry& g = geometry();
    const bool all = !cache.read || cache.mask != mask;
    const bool masks_changed = all || any_mask_value_changed();
    cache.read = true;
    cache.mask = mask;
    for (int x = 0; x < hex_array_size; ++x) {
        if (!all && !cells_changed(x, 0, hex_array_size, masks_changed))
            continue;
        for (int first = 0; first < hex_array_size; first += piece_cells) {
            if (!all && !cells_changed(x, first, piece_cells, masks_changed))
                continue;
            for (int y = first; y < first + piece_cells; ++y)
                if (all || cell_changed(x, y))
                    reread_cell(g, x, y, mask);
        }
    }
    return cache.kinds;
}
