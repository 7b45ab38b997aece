/*
 * Gives a secret door the look of an adjacent wall. One pass over the surrounding ring keeps the
 * smallest wall feature, so the result does not depend on the order in which neighbours are
 * visited.
 */
#include "player/secret_door.h"

#include "core/hex_region.h"
#include "world/level_state.h"
#include "world/terrain_features.h"

namespace {
constexpr int rock_wall = 1;
}  // namespace

int secret_door_appearance(int x, int y) {
    int lowest = -1;
    const hex_pos centre(x, y);
    for (const hex_vec& step : hex_ring(1, 0)) {
        const hex_pos n = centre + step;
        if (!inside_array_margin(n, 0))
            continue;
        const int feature = current_level.feature_grid(n.cell);
        if (feature_is_wall(feature) && (lowest < 0 || feature < lowest))
            lowest = feature;
    }
    return lowest < 0 ? rock_wall : lowest;
}
