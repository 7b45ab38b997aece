// Burst caves, tunnels and room chains.
#include "levelgen/room_chains.h"

#include <algorithm>

#include "core/hex_random.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/hex_corridors.h"
#include "levelgen/layout_support.h"
#include "world/player.h"

namespace {

// Carves rock by repeated random draws: bursts that widen existing openings, straight tunnels, and
// rooms linked one after another. Every search has a limit, and the cell and rectangle searches
// set level_veto when they run out, which the main loops check so that a failed try ends early.
// Digging replaces rock wall only, so staircases and other features survive it. The two layout
// functions return 2, which their caller reads as a request for staircases.
constexpr int branch_slime_pits = 7;
constexpr int room_draw_limit = 201;

bool is_rock(const hex_pos& p) { return feature_at(p) == feat::rock_wall; }

void open_rock(const hex_pos& p) {
    if (is_rock(p))
        set_feature(p, feat::floor);
}

// A cell within 45 of the centre and a direction, redrawn until accept holds; false (the try
// vetoed) past the search limit.
template <typename Accept>
bool draw_cell_and_direction(hex_pos& s, hex_vec& d, Accept accept) {
    // On failure s and d still hold the last rejected draw, so callers must test the result before
    // using them.
    for (int draw = 0; draw < layout_search_limit; ++draw) {
        s = level_centre + random_hex_offset_within(45);
        d = hex_dir_east.rotated(random2(6));
        if (accept(s, d))
            return true;
    }
    level_veto = true;
    return false;
}

void place_cave_stairs() {
    const bool slime = player_in_branch(branch_slime_pits);
    const int stairs[] = {82, 83, 84, 86, 87, 88};
    for (const int f : stairs) {
        // Outside the slime branch this staircase gets no draw of its own, because it is set
        // beside the first downward one. In that branch all six are drawn separately.
        if (f == feat::stone_stairs_up_i && !slime)
            continue;
        hex_pos s;
        hex_vec d;
        if (!draw_cell_and_direction(s, d, [](const hex_pos& c, const hex_vec& v) {
                return is_rock(c) || is_rock(c + v);
            }))
            return;
        set_feature(s, f);
        if (f == feat::stone_stairs_down_i && !slime)
            set_feature(s + d, feat::stone_stairs_up_i);
        // Three alternate neighbours are opened. A staircase just set at s + d stays, since
        // open_rock changes rock alone.
        open_rock(s + d);
        open_rock(s + d.rotated(2));
        open_rock(s + d.rotated(4));
    }
}

// Looks at seven cells: s and, along three alternate directions, the cells one and two steps away.
// dig_caves wants this to be false, so that a burst lies near something already open.
bool all_rock_round(const hex_pos& s, const hex_vec& d) {
    return is_rock(s) && is_rock(s + d) && is_rock(s + d * 2) && is_rock(s + d.rotated(2)) &&
           is_rock(s + d.rotated(2) * 2) && is_rock(s + d.rotated(4)) &&
           is_rock(s + d.rotated(4) * 2);
}

// The shape of one attempt of a room chain, drawn once per attempt for kinds other than 1.
struct room_shape {
    coord_def size;
    int zmin = 0;
    int zmax = 0;
};

room_shape draw_room_shape(int kind) {
    if (kind == 4)
        kind = coinflip() ? 2 : 3;
    if (kind == 2) {
        const int r = 1 + random2(6);
        // The z limits cut two opposite corners off a rhombus. For r = 1 the 3 by 3 square loses
        // its first and last cell, leaving a hexagon of seven.
        return {{2 * r + 1, 2 * r + 1}, -3 * r, -r};
    }
    if (kind == 3) {
        const int t = 2 + random2(10);
        // The limits keep half of the rhombus: t = 2 leaves 6 of 9 cells.
        return {{t + 1, t + 1}, -t, 0};
    }
    const int a = 2 + random2(12);
    const int b = 2 + random2(12);
    // c is the width of the z band and at least 2. With a = 6, b = 4 and rolls of 8 and 5, c is 4
    // and the band runs from -7 to -3.
    const int c = std::max(2, random2(a + b) / 2);
    const int zmin = -random2(a + b) - c / 2;
    return {{a + 1, b + 1}, zmin, zmin + c};
}

bool draw_rectangle_room(hex_region& room) {
    for (int draw = 0; draw < layout_search_limit; ++draw) {
        const int w = 3 + random2(8);
        const int h = 3 + random2(8);
        const coord_def o = (level_centre + random_hex_offset_within(48)).cell;
        const auto inside = [](int x, int y) { return in_map_hexagon(hex_pos(x, y), 7, 0); };
        // Only the other three corners are tested, since the origin was already drawn within 48 of
        // the centre.
        if (inside(o.x + w, o.y) && inside(o.x, o.y + h) && inside(o.x + w, o.y + h)) {
            room = hex_region(o.x, o.y, w, h, -1);
            return true;
        }
    }
    level_veto = true;
    return false;
}

bool draw_shaped_room(const room_shape& shape, const hex_region& area, hex_region& room) {
    // Each draw changes the orientation and origin but keeps the shape, so a large shape may use
    // up many draws.
    const auto draw = [&] {
        const int orientation = random2(6);
        const hex_pos origin = random_cell_in_region(area);
        return hex_region(origin, shape.size, orientation, shape.zmin, shape.zmax);
    };
    return draw_region_inside(area, draw, room);
}

// A room of the attempt that the avoided regions do not block; false when none was found.
bool draw_chain_room(int kind, const hex_region& area, const std::vector<hex_region>& avoid,
                     hex_region& room) {
    room_shape shape;
    if (kind != 1)
        shape = draw_room_shape(kind);
    for (int draw = 0; draw < room_draw_limit; ++draw) {
        const bool drawn =
            kind == 1 ? draw_rectangle_room(room) : draw_shaped_room(shape, area, room);
        if (!drawn)
            return false;
        if (!room_blocked(room, avoid, level_build_mask))
            return true;
    }
    // Running out of draws here sets no veto; the caller merely loses one attempt.
    return false;
}

hex_pos random_rim_cell(const hex_region& room) {
    return room.to_global(random_perimeter_cell(room));
}

}  // namespace

void dig_caves(bool skip_stairs, int cells, bool wide) {
    if (!skip_stairs)
        place_cave_stairs();
    // Wide bursts number 250 to 1199 and narrow ones 250 to 2149, as each wide burst opens more
    // cells.
    if (cells == 0)
        cells = 250 + random2(wide ? 950 : 1900);
    for (int i = 0; i < cells && !level_veto; ++i) {
        hex_pos s;
        hex_vec d;
        // A level of solid rock never satisfies this and ends in a veto, so something must be open
        // before the first burst.
        if (!draw_cell_and_direction(s, d, [](const hex_pos& c, const hex_vec& v) {
                return !all_rock_round(c, v);
            }))
            return;
        open_rock(s);
        // A step of 1 opens all six neighbours, a step of 2 every other one.
        for (int k = 0; k < 6; k += wide ? 1 : 2)
            open_rock(s + d.rotated(k));
    }
}

int tunnel_layout() {
    const int tunnels = 5 + random2(20);
    for (int i = 0; i < tunnels; ++i) {
        const hex_pos to = level_centre + random_hex_offset_within(45);
        const hex_pos from = level_centre + random_hex_offset_within(45);
        join_the_dots_hex_line(from, to, BMASK_VAULT, false);
    }
    // The caves follow the tunnels because bursts grow from openings.
    if (!one_chance_in(4))
        dig_caves(true, 200, coinflip());
    return 2;
}

void rooms_and_paths_layout(const std::vector<hex_region>& avoid, std::vector<hex_pos> exits,
                            int room_count, int kind) {
    // Drawn once, so the rule holds for the whole layout: nine times in ten, rooms after the first
    // attempt must lie in untouched rock.
    const bool in_rock_only = !one_chance_in(10);
    const hex_region area = hex_region::hexagon(level_centre, 48);
    std::vector<hex_region> rooms;
    for (int attempt = 0; attempt < room_count && !level_veto; ++attempt) {
        hex_region room;
        if (!draw_chain_room(kind, area, avoid, room))
            continue;
        // An exit leaves the list only once it is joined, so a failed one is tried again with the
        // next room. The list is a copy, and the caller's stays as it was.
        if (!exits.empty() &&
            join_the_dots_hex_line(exits.front(), random_rim_cell(room), BMASK_VAULT, false))
            exits.erase(exits.begin());
        if (attempt > 0 && in_rock_only && region_has_other_feature(room, feat::rock_wall))
            continue;
        region_replace(room, feat::rock_wall, feat::floor, 0);
        if (!rooms.empty()) {
            const hex_pos from = random_rim_cell(rooms.back());
            join_cells_by_path(from, random_rim_cell(room), BMASK_VAULT);
        }
        // Added after the corridor is dug, so that rooms.back() above is still the previous room
        // and not this one.
        rooms.push_back(room);
        if (static_cast<int>(rooms.size()) == room_chain_slots)
            break;
    }
}

int random_rooms_layout() {
    const int count = 30 + random2(60);
    // count is a number of attempts, and fewer rooms may result. Kind 4 splits evenly again, so
    // hexagons and triangles come up equally often.
    rooms_and_paths_layout({}, {}, count, 2 + random2(3));
    return 2;
}

bool join_cells_by_path(const hex_pos& from, const hex_pos& to, int mask) {
    return join_the_dots_hex_pathfind(from, to, mask);
}
