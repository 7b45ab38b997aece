/*
 * Tests one cell against one key, using the level's terrain, the travel distances, the waypoints,
 * the stashes or the remembered glyph.
 */
#include "view/level_map_matches.h"

#include "world/level_state.h"
#include "world/travel_distance.h"
#include "world/map_memory.h"
#include "travel/stash_updates.h"
#include "travel/waypoints.h"

namespace {

constexpr int excluded_distance = -20099;

// Both ends count: 75 to 77 accepts 75, 76 and 77.
bool between(int f, int first, int last) { return f >= first && f <= last; }

}  // namespace

bool level_map_cell_matches(int key, int x, int y) {
    // Has to come first, because the feature grid read below holds the real terrain even where the
    // player remembers nothing.
    if (!map_memory_known(x, y))
        return false;
    const int f = current_level.feature_grid[x][y];
    switch (key) {
    case '\t': case '\\':
        return f == 71 || f == 80 || f == 81 || between(f, 92, 101) || f == 117 || f == 137 || f == 160 ||
               f == 161;
    case '<': return between(f, 86, 89) || between(f, 130, 136) || between(f, 138, 143) || f == 161;
    case '>': return between(f, 82, 85) || between(f, 110, 116) || between(f, 118, 123);
    case '^': return between(f, 75, 77);
    case '_': return between(f, 180, 193);
    case 'X': return travel_point_distance[x][y] == excluded_distance;
    case 'F': case 'W': return waypoint_at(x, y) != 0;
    case 'I': return is_tracked_stash_at(x, y);
    default: return static_cast<int>(remembered_glyph(current_level.map_memory[x][y])) == key;
    }
}
