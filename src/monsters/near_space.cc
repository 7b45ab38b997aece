/*
 * Finds a landing cell by rejection: random offsets around the point are drawn and tested until
 * one is acceptable or the budget runs out. Failure therefore means that no draw succeeded, not
 * that no cell exists, and callers must handle it.
 */
#include "monsters/near_space.h"

#include "core/hex_random.h"
#include "names/feature_names.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int near_radius = 6;
constexpr int max_tries = 150;
constexpr int min_distance = 3;
// Draws of the point itself cost no try; this bounds them too.
constexpr int max_draws = 10 * max_tries;

bool acceptable(const coord_def& from, const coord_def& cell, bool allow_adjacent, bool only_visible) {
    // The bounds test comes first because the sight and grid lookups after it need a cell inside
    // the map.
    if (!inside_array_margin(cell.x, cell.y, 0))
        return false;
    if (only_visible && !see_grid(cell))
        return false;
    if (current_level.feature_grid(cell) < feat::shallow_water || current_level.monster_grid(cell) != NO_MONSTER ||
        cell == you.grid_pos)
        return false;
    return allow_adjacent || hex_distance(from, cell) >= min_distance;
}

}  // namespace

bool random_near_space(int x, int y, int& out_x, int& out_y, bool allow_adjacent, bool only_visible) {
    const hex_pos from(coord_def(x, y));
    // Two counters run: draws rises on each pass and guarantees an end, while tries rises only for
    // offsets other than zero. A rejected cell, even one off the map, still uses up a try.
    for (int tries = 0, draws = 0; tries < max_tries && draws < max_draws; ++draws) {
        const hex_vec offset = random_hex_offset_within(near_radius);
        if (offset == hex_zero)
            continue;
        ++tries;
        const coord_def cell = (from + offset).cell;
        if (acceptable(from.cell, cell, allow_adjacent, only_visible)) {
            out_x = cell.x;
            out_y = cell.y;
            return true;
        }
    }
    return false;
}
