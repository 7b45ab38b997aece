/*
 * Keeps the exclusion discs of the level the player is on in one list and answers which squares
 * they cover. Queries scan that list directly, so a change counts from the next query on. Adding,
 * removing, cycling and clearing also refresh the travel cache's record through
 * update_current_level_info.
 */
#include "travel/travel_exclusions.h"

#include <algorithm>

#include "core/global_resets.h"
#include "core/place.h"
#include "travel/level_identity.h"
#include "travel/travel_cache.h"
#include "world/map_memory.h"
#include "world/player.h"

std::vector<travel_exclusion> current_exclusions;

void reset_current_exclusions() { current_exclusions.clear(); }

static const global_reset_registration reset_current_exclusions_registration(
    300, reset_current_exclusions, {"current_exclusions"});

namespace {

bool exclusions_allowed() { return you.level_type != LEVEL_LABYRINTH && you.level_type != LEVEL_ABYSS; }

// The pointer leads into the vector, so it holds only until the next insertion or removal.
travel_exclusion* find_exclusion_to_change(const coord_def& p) {
    for (travel_exclusion& e : current_exclusions)
        if (e.position == p)
            return &e;
    return nullptr;
}

}  // namespace

bool exclusion_covers(const travel_exclusion& exclusion, const coord_def& p) {
    const int dx = p.x - exclusion.position.x;
    const int dy = p.y - exclusion.position.y;
    // Radius 4 gives 17, so offset (4, 0) with 16 is covered and (4, 1) with 17 is not; radius 8
    // gives 68, which still takes in (8, 1) with 65.
    return dx * dx + dy * dy < exclusion.radius * exclusion.radius * 17 / 16;
}

bool excluded_by(const coord_def& p, const std::vector<travel_exclusion>& list) {
    return std::any_of(list.begin(), list.end(), [&p](const travel_exclusion& e) { return exclusion_covers(e, p); });
}

const travel_exclusion* find_exclusion(const coord_def& p) { return find_exclusion_to_change(p); }

bool is_exclusion_centre(const coord_def& p) { return find_exclusion(p) != nullptr; }

void update_current_level_info() {
    if (level_type_is_dungeon())
        update_level_info(travel_cache.get_level_info(current_level_id()));
}

void set_exclusion(const coord_def& p, int radius) {
    if (!exclusions_allowed() || !in_bounds(p) || !map_memory_known(p))
        return;
    if (travel_exclusion* existing = find_exclusion_to_change(p)) {
        if (radius != 0) {
            existing->radius = radius;
            return;
        }
        // The pointer's distance from data() is the element's index; erasing there keeps the
        // others in order.
        current_exclusions.erase(current_exclusions.begin() + (existing - current_exclusions.data()));
    } else {
        current_exclusions.push_back({p, radius});
    }
    update_current_level_info();
}

void toggle_exclusion(const coord_def& p) {
    set_exclusion(p, is_exclusion_centre(p) ? 0 : exclusion_radius_large);
}

void cycle_exclusion_radius(const coord_def& p) {
    if (travel_exclusion* e = find_exclusion_to_change(p)) {
        // The else chain moves the radius one stage per call; a radius other than these three
        // stays as it is.
        if (e->radius == exclusion_radius_medium)
            e->radius = exclusion_radius_large;
        else if (e->radius == exclusion_radius_large)
            e->radius = exclusion_radius_small;
        else if (e->radius == exclusion_radius_small)
            e->radius = exclusion_radius_medium;
    }
    update_current_level_info();
}

void clear_exclusions() {
    if (!exclusions_allowed())
        return;
    current_exclusions.clear();
    update_current_level_info();
}
