/*
 * Spends a budget of cells on a patch growing outward from a centre. The centre is tried first,
 * then its six neighbours, and what is left is divided among the neighbours reached, each becoming
 * the centre of a recursive call. Only cells where the callback ran cost anything.
 */
#include "magic/area_spreading.h"

#include <array>

#include "core/random.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/terrain_features.h"

namespace {

// Callers pass up to 10 sixths; a turn of 6 comes back to the same direction, which is why marked
// is indexed modulo 6.
coord_def neighbour(const coord_def& cell, int sixths) {
    return (hex_pos(cell) + hex_dir_east.rotated(sixths)).cell;
}

bool cell_is_open_for_spreading(const coord_def& cell) {
    // The bounds test has to come first, as the other two read the level's grids.
    return inside_array_margin(cell.x, cell.y, 0) && !feature_is_solid(current_level.feature_grid(cell)) &&
           current_level.cloud_grid(cell) == NO_CLOUD;
}

}  // namespace

bool apply_to_open_square(spreading_callback callback, const coord_def& cell, int power, int extra1, int extra2) {
    if (!cell_is_open_for_spreading(cell))
        return false;
    callback(cell.x, cell.y, power, extra1, extra2);
    return true;
}

// Each call spends at least one cell of count before it recurses with a share of what is
// left, so the depth stays below count.
void apply_spreading_from(spreading_callback callback, const coord_def& cell, int power, int count, int extra1,
                          int extra2) {
    int remaining = count;
    if (remaining > 0 && apply_to_open_square(callback, cell, power, extra1, extra2))
        --remaining;
    if (remaining == 0)
        return;
    int applied = 0;
    std::array<int, 6> marked{};
    const int first = random2(6);
    for (int i = first; i < first + 6; ++i)
        if (remaining > 0 && apply_to_open_square(callback, neighbour(cell, i), power, extra1, extra2)) {
            --remaining;
            ++applied;
            ++marked[i % 6];
        }
    if (remaining <= 0 || applied <= 0)
        return;
    const int start = random2(6);
    for (int j = start; j < start + 6; ++j) {
        if (!marked[j % 6])
            continue;
        // Dividing by the neighbours still waiting hands out the whole remainder: 7 cells over 3
        // neighbours go as 2, 2 and 3.
        const int share = remaining / applied;
        remaining -= share;
        --applied;
        apply_spreading_from(callback, neighbour(cell, j), power, share, extra1, extra2);
    }
}
