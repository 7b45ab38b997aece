// Small helpers the layout builders share: cell access, the walk round a region with its steps, the search bound.
#pragma once

#include "core/hex_region.h"
#include "world/level_state.h"
#include "names/dungeon_feature.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"

// Most draws or steps of a search the rules leave open; past it the try is vetoed.
constexpr int layout_search_limit = 10000;

inline int feature_at(const hex_pos& p) { return current_level.feature_grid(p); }
inline int feature_at(const coord_def& c) { return current_level.feature_grid(c); }
inline void set_feature(const hex_pos& p, int feature) {
    current_level.feature_grid(p) = dungeon_feature_type{feature};
}
inline void set_feature(const coord_def& c, int feature) {
    current_level.feature_grid(c) = dungeon_feature_type{feature};
}
inline int feature_at(int x, int y) { return feature_at(coord_def(x, y)); }
inline void set_feature(int x, int y, int feature) { set_feature(coord_def(x, y), feature); }

// The Crypt and the Tomb, where lava becomes shallow water.
bool in_crypt_or_tomb();
// Lava as shallow water in the Crypt and the Tomb; any other feature unchanged.
int tame_lava(int feature);

// Calls f(cell, step) for each cell of the region's perimeter walk, step being the level
// direction in which the walk leaves the cell.
template <typename F>
void walk_perimeter(const hex_region& region, F f) {
    for (auto it = region.perimeter_begin(); it != region.perimeter_end();) {
        const coord_def local = *it;
        ++it;
        f(region.to_global(local), it.direction());
    }
}

// Regions drawn until the area holds one; false, vetoing the try, past the search limit.
template <typename Draw>
bool draw_region_inside(const hex_region& area, Draw draw, hex_region& region) {
    for (int draw_count = 0; draw_count < layout_search_limit; ++draw_count) {
        region = draw();
        if (region_contains_region(area, region))
            return true;
    }
    level_veto = true;
    return false;
}
