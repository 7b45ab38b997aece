// Scattered hexagonal rooms and closets.
#include "levelgen/hex_scattered_rooms.h"

#include <algorithm>

#include "core/hex_random.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_support.h"
#include "world/terrain_features.h"

namespace {

// The shared settings of one build, drawn in this order.
struct room_settings {
    // Compared with random2(10): 0 sets no doors, 10 sets one at every crossing that qualifies.
    int door_chance = 0;
    int size = 0;
    // Limits the band of a room, in tenths of its width plus height.
    int shape = 0;
    // How strongly the height follows the width; at 0 the two are independent.
    int skew = 0;
    int count = 0;
    int max_openings = 0;
};

room_settings draw_room_settings() {
    room_settings s;
    s.door_chance = random2(11);
    s.size = random2(6);
    s.size += random2(7) + 5;
    s.shape = one_chance_in(20) ? 40 : random2(20) + 3;
    s.skew = one_chance_in(40) ? 20 : random2(4);
    // Overrides both values after their own draws; a skew of 50 makes height and width nearly
    // equal.
    if (one_chance_in(50)) {
        s.shape = 10;
        s.skew = 50;
    }
    // Of 750 draws 15 give a single room and 49 give a hundred; the rest give a middling number,
    // at least 5.
    const int r = random2(750);
    s.count = r < 15 ? 1 : r < 64 ? 100 : random2avg(29, 2) + 5;
    s.max_openings = random2(8) + 2;
    return s;
}

int count_openings(const hex_region& region) {
    int n = 0;
    for (auto it = region.perimeter_begin(); it != region.perimeter_end(); ++it)
        n += counts_as_opening(region.to_global(*it));
    return n;
}

bool solid_at(const hex_pos& p) { return feature_is_solid(feature_at(p)); }

void door_ring_crossings(const hex_region& ring, int door_chance) {
    walk_perimeter(ring, [&](const hex_pos& c, const hex_vec& s) {
        // A crossing needs something solid both ahead and behind along the ring. The random draw
        // stands last, so only cells that pass use one.
        if (feature_at(c) == feat::floor && (solid_at(c + s) || solid_at(c + s.rotated(1))) &&
            (solid_at(c - s) || solid_at(c + s.rotated(2))) && random2(10) < door_chance)
            set_feature(c, feat::closed_door);
    });
}

// One room of the settings, up to 6 attempts; false when none was placed.
bool place_one_room(const room_settings& s, const hex_region& area) {
    const int w = random2(s.size) + 2;
    // A weighted mean: with w 8, skew 3 and a draw of 1 it is (24 + 1 + 2) / 4 = 6, with skew 0 it
    // is 3.
    const int h = (w * s.skew + random2(s.size) + 2) / (s.skew + 1);
    const int band = std::max(2, random2((h + w) * s.shape / 10) / 2);
    const int zmin = -random2avg(h + w, s.skew + 1) - band / 2;
    // Width, height and band stay fixed for the room; a redraw changes only origin and
    // orientation.
    const auto draw = [&] {
        const hex_pos origin = level_centre + random_hex_offset_within(55);
        return hex_region(origin, w + 1, h + 1, random2(6), zmin, zmin + band);
    };
    for (int attempt = 0; attempt < 6; ++attempt) {
        hex_region room;
        // Regions outside the area are redrawn in here; the six attempts are spent only on regions
        // that try_place_hex_room refuses.
        if (!draw_region_inside(area, draw, room))
            return false;
        if (try_place_hex_room(room, s.max_openings, s.door_chance))
            return true;
    }
    return false;
}

bool place_one_closet(int door_chance, const hex_region& area) {
    // Gives -3, -2, -1, 0 or 0, so 0 is twice as likely as each other value.
    const int top = std::min(0, random2(5) - 3);
    const hex_pos origin = level_centre + random_hex_offset_within(55);
    const int orientation = random2(6);
    const int height = random2(5) + 3;
    const int width = random2(5) + 3;
    const hex_region closet(origin, width, height, orientation, -6, top);
    // A closet may have one opening only, which makes it a dead end. One outside the area is not
    // redrawn but counts as a failure.
    return region_contains_region(area, closet) && try_place_hex_room(closet, 1, door_chance);
}

// Counts a place, or a failure; after more than limit failures the place counts anyway.
bool counted(bool placed, int& failures, int limit) {
    if (placed)
        return true;
    // Failures add up across rooms, as a success does not reset them. With limit 5 the sixth
    // counts as a place, so the caller's loop ends even on a level with no space.
    if (++failures > limit) {
        failures = 0;
        return true;
    }
    return false;
}

}  // namespace

void build_hex_rooms() {
    const room_settings s = draw_room_settings();
    const hex_region area = hex_region::hexagon(level_centre, 49);
    int failures = 0;
    for (int placed = 0; placed < s.count && !level_veto;)
        placed += counted(place_one_room(s, area), failures, 5);
    const int closets = random2(3) + 1;
    for (int placed = 0; placed < closets && !level_veto;)
        placed += counted(place_one_closet(s.door_chance, area), failures, 30);
}

bool try_place_hex_room(const hex_region& room, int max_openings, int door_chance) {
    const hex_region ring = room.shrunk(-1);
    const int n_rim = count_openings(room);
    const int n_ring = count_openings(ring);
    // A room with no opening would be cut off, and a ring with more openings than the rim, say 3
    // against 2, is refused too. All tests precede the first write, so a refusal leaves the grid
    // untouched.
    if (n_rim < 1 || n_rim > max_openings || n_rim < n_ring ||
        region_has_feature(room, feat::builder_special_wall))
        return false;
    for (const coord_def& local : room) {
        const hex_pos p = room.to_global(local);
        // Features numbered above floor stay as they are inside the room.
        if (feature_at(p) <= feat::floor)
            set_feature(p, feat::floor);
    }
    // Must follow the carving: the crossing test also looks at cells inside the room, and uncarved
    // rock there would count as solid.
    door_ring_crossings(ring, door_chance);
    return true;
}

bool counts_as_opening(const hex_pos& cell) {
    const int f = feature_at(cell);
    return f == feat::closed_door || (!feature_is_solid(f) && f <= feat::stone_arch);
}

bool region_has_feature(const hex_region& region, dungeon_feature_type feature) {
    if (feature == 0)
        return false;
    for (const coord_def& local : region)
        if (feature_at(region.to_global(local)) == feature)
            return true;
    return false;
}
