// A field of walled hexagonal rooms and wall blocks, and the layout forwarders.
#include "levelgen/hex_room_layouts.h"

#include <vector>

#include "core/hex_random.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/map_choice.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/hex_caves.h"
#include "levelgen/hex_hall_tunnels.h"
#include "levelgen/hex_scattered_rooms.h"
#include "levelgen/layout_support.h"
#include "world/terrain_features.h"

namespace {

// Opens a large hexagon of floor, then drops random regions on it, each becoming a walled room
// with doors or a solid block. The feature grid is the only record of earlier rooms: a new region
// is taken only where it and the ring round it are still floor. The wall kind carries over from
// room to room and may change on the way. A pool or clearing in the middle may come last, cutting
// into what was drawn.
int draw_attempts() {
    const int r = random2(81);
    if (r > 48)
        return 4000;
    if (r >= 25)
        return 3000;
    if (r >= 9)
        return 5000;
    return r >= 1 ? 2000 : 1000;
}

int draw_level_wall() {
    const int r = random2(18);
    return r > 7 ? int{feat::rock_wall} : r >= 3 ? int{feat::stone_wall} : int{feat::metal_wall};
}

// Sometimes a later room changes the wall kind for itself and the rooms after it.
int redraw_room_wall(int wall) {
    // Of 1200 draws 40 give metal, 116 stone, 261 rock, and the other 783 keep the current wall.
    const int d = random2(1200);
    if (d <= 39)
        return feat::metal_wall;
    if (d <= 155)
        return feat::stone_wall;
    return d <= 416 ? int{feat::rock_wall} : wall;
}

hex_region draw_field_room() {
    const hex_pos anchor = level_centre + random_hex_offset_within(49);
    if (!one_chance_in(5)) {
        // Separate statements fix the order of the draws, which C++ leaves open among function
        // arguments. Both sides come out between 3 and 13.
        const int o = random2(6);
        const int a = random2(7);
        const int b = random2(5);
        const int c = random2(7);
        const int d = random2(5);
        return hex_region(anchor, c + d + 3, a + b + 3, o);
    }
    if (one_chance_in(3))
        return hex_region::hexagon(anchor, random2(9) + 3);
    const int o = random2(6);
    int n = random2(9);
    n += random2(7) + 3;
    return hex_region::triangle(anchor, n, o);
}

int draw_wall_count(const hex_region& room) {
    const int r = random2(100);
    int doors = r > 45 ? 2 : r < 23 ? 3 : 1;
    // A small room gives up one door but keeps at least one: a size of 5 by 7 (35) turns 2 into 1,
    // while 6 by 6 keeps 2.
    if (room.size.x * room.size.y < 36 && doors >= 2)
        --doors;
    return doors;
}

bool plain_wall(const hex_pos& p) { return is_plain_wall_at(p); }

// A wall cell in a straight wall line with an opening on each side of it.
bool door_candidate(const hex_pos& p, const hex_vec& s) {
    // Steps rotated by 1 and 2 reach the two cells on one side of the line, their opposites the
    // two on the other.
    return plain_wall(p) && plain_wall(p + s) && plain_wall(p - s) &&
           !(plain_wall(p + s.rotated(1)) && plain_wall(p + s.rotated(2))) &&
           !(plain_wall(p - s.rotated(1)) && plain_wall(p - s.rotated(2)));
}

void add_room_doors(const hex_region& room, int doors) {
    std::vector<hex_pos> candidates;
    walk_perimeter(room, [&](const hex_pos& p, const hex_vec& s) {
        if (door_candidate(p, s))
            candidates.push_back(p);
    });
    while (doors > 0 && !candidates.empty()) {
        const int k = static_cast<int>(candidates.size());
        // Picks evenly: with three candidates the chances are 1/3, 1/2, then certain, so each pass
        // sets one door and the outer loop ends.
        for (int i = 0; i < k; ++i)
            if (one_chance_in(k - i)) {
                set_feature(candidates[i], feat::closed_door);
                candidates.erase(candidates.begin() + i);
                --doors;
                break;
            }
    }
}

void central_pool() {
    int pool = feat::floor;
    if (one_chance_in(10))
        pool = tame_lava(coinflip() ? int{feat::lava} : int{feat::deep_water});
    const hex_region centre = hex_region::hexagon(level_centre, 10);
    if (region_has_feature(centre, feat::builder_special_wall))
        return;
    // Only rock gives way; stone and metal walls stay standing in the pool.
    region_replace(centre, feat::rock_wall, pool, 0);
    if (pool == feat::shallow_water)
        region_replace(centre, feat::floor, feat::shallow_water, 0);
    if (!feature_is_solid(pool))
        region_replace(centre, feat::closed_door, feat::floor, 0);
}

}  // namespace

int hex_rooms_layout(const hex_region& clear_area, int wall) {
    const int attempts = draw_attempts();
    const bool random_wall = wall == random_wall_kind;
    if (random_wall)
        wall = draw_level_wall();
    const hex_region open = hex_region::hexagon(level_centre, 49);
    region_replace(open, feat::rock_wall, feat::floor, 0);
    // One cell smaller than the opened hexagon, so the ring round a room at the edge still lies on
    // opened floor.
    const hex_region area = open.shrunk(1);
    const bool have_clear_area = clear_area.origin != coord_def(-1, -1);
    for (int i = 0; i < attempts; ++i) {
        hex_region room;
        if (!draw_region_inside(area, draw_field_room, room))
            return 2;
        // Testing the region grown by one cell keeps at least one floor cell between neighbouring
        // rooms.
        if ((have_clear_area && regions_overlap(room, clear_area)) ||
            region_has_other_feature(room.shrunk(-1), feat::floor))
            continue;
        // Comes after the tests, so a refused region never changes the wall.
        if (random_wall)
            wall = redraw_room_wall(wall);
        if (random2(210) < 72)
            walled_hex_room(room, wall);
        else
            region_replace(room, feat::floor, wall, 0);
    }
    if (!have_clear_area && one_chance_in(4))
        central_pool();
    return 2;
}

void walled_hex_room(const hex_region& room, int wall) {
    walk_perimeter(room, [&](const hex_pos& p, const hex_vec&) { set_feature(p, wall); });
    int doors = draw_wall_count(room);
    // A door just outside gets a partner in the rim, so the two connect. This can take doors below
    // zero, and add_room_doors then adds none.
    walk_perimeter(room.shrunk(-1), [&](const hex_pos& c, const hex_vec& s) {
        if (feature_at(c) != feat::closed_door)
            return;
        set_feature(c + s.rotated(coinflip() ? 1 : 2), feat::closed_door);
        --doors;
    });
    add_room_doors(room, doors);
}

bool pillar_hall_layout(int level_number) { return build_hex_pillar_hall(level_number); }

int hex_caves_layout(int level_number) {
    build_hex_caves(level_number, false);
    return 0;
}

int choose_tagged_map(const std::string& tag) { return choose_map_by_tag(tag, false, true); }
