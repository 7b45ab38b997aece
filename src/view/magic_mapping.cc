/*
 * Writes the terrain around the player into the remembered map. map_surroundings first decides
 * whether mapping works here, then settles the radius and walks a hex disc, where random tests
 * thin out the cells before map_cell records the survivors. Solid cells buried among other opaque
 * cells are left out, so the inside of rock stays unknown.
 */
#include "view/magic_mapping.h"

#include <algorithm>

#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "world/player.h"
#include "names/species.h"
#include "world/terrain_features.h"
#include "ui/message.h"
#include "world/map_memory.h"

namespace {

constexpr int whole_level_radius = 1000;
constexpr int largest_disc = 220;
constexpr int closed_door = 3;
constexpr int pandemonium_exit = 100;
constexpr int mut_pandemonium_travel = 51;

bool mapping_fails() {
    if (you.level_type == LEVEL_ABYSS)
        return true;
    return you.level_type == LEVEL_LABYRINTH && you.species != SPECIES_MINOTAUR;
}

int clamp_radius(int radius) {
    if (radius > 50 && radius != whole_level_radius)
        return 50;
    return radius <= 4 ? 5 : radius;
}

// A solid cell other than a closed door shows only beside an open or door cell.
bool has_open_neighbour(const hex_pos& c) {
    for (const hex_vec& step : hex_ring(1, 0)) {
        const hex_pos n = c + step;
        if (!in_array_interior(n))
            continue;
        const int f = current_level.feature_grid(n);
        if (!feature_is_opaque(f) || f == closed_door)
            return true;
    }
    return false;
}

// The two rolls add up toward the rim. For radius 30 the limits are 21 and 27: cells up to 21 are
// always kept, those from 22 to 27 two times in three, and those beyond 27 one time in three.
bool cell_skipped(int e, int r70, int r90) {
    if (e > r70 && one_chance_in(3))
        return true;
    return e > r90 && coinflip();
}

void map_cell(const hex_pos& c, bool full) {
    const int x = c.cell.x;
    const int y = c.cell.y;
    // Forgetting has to come before the known test, or a changed cell would be passed over on the
    // strength of its outdated memory.
    if (map_memory_changed(x, y))
        forget_map_memory(x, y);
    if (!full && map_memory_known(x, y))
        return;
    const int feature = current_level.feature_grid(c);
    if (feature_is_solid(feature) && feature != closed_door && !has_open_neighbour(c))
        return;
    // Outside full mode, an object already remembered is not overwritten.
    if (full || map_memory_object(x, y) == 0)
        set_map_memory_object(x, y, static_cast<unsigned short>(feature));
    if (full || (feature == pandemonium_exit && you.mutation[mut_pandemonium_travel] >= 2))
        mark_map_seen(x, y);
    else
        mark_map_magic_mapped(x, y);
}

}  // namespace

bool map_surroundings(int radius, int proportion, bool suppress_message, bool force) {
    if (!force && mapping_fails()) {
        if (!suppress_message)
            mpr("You feel momentarily disoriented.");
        return false;
    }
    if (!suppress_message)
        mpr("You feel aware of your surroundings.");
    radius = clamp_radius(radius);
    const bool full = radius == whole_level_radius && you.wizard;
    // Radius 1000 gives 700 and 900, beyond the disc's limit of 220, so whole-level mapping does
    // not thin out toward the rim.
    const int r70 = radius * 7 / 10;
    const int r90 = radius * 9 / 10;
    const hex_pos centre(you.grid_pos);
    for (const hex_vec& v : hex_disc(std::min(radius, largest_disc))) {
        if (proportion < 100 && random2(100) >= proportion)
            continue;
        const hex_pos c = centre + v;
        if (!in_array_interior(c))
            continue;
        if (cell_skipped(v.length(), r70, r90))
            continue;
        map_cell(c, full);
    }
    return true;
}
