// The pillared hall and the winding tunnels.
#include "levelgen/hex_hall_tunnels.h"

#include "core/hex_random.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_support.h"
#include "world/player.h"

namespace {

constexpr int pandemonium_gate_mutation = 51;
constexpr int level_type_pandemonium = 3;
constexpr hex_vec E = hex_dir_east;
constexpr hex_vec NW = hex_dir_northwest;
constexpr hex_vec SW = hex_dir_southwest;

// Each draw is shared by all six rotations, which gives the hall its sixfold symmetry. E and NW
// lie two sixths of a turn apart, so adding NW slides a pillar along one side of a hexagon without
// changing its distance: with a = 3, A is still 6 cells from the centre.
void place_pillars() {
    const int a = random2(6);
    const int b = random2(13);
    const hex_vec A = E * 6 + NW * a;
    const hex_vec B = E * 27 + NW * b;
    // Evaluated left to right: the vector is scaled by 55 and then divided by 4. That moves C
    // about half a side along from B on the same ring, 27 cells out.
    const hex_vec C = B + NW * 55 / 4;
    for (int i = 0; i < 6; ++i) {
        region_replace(hex_region::hexagon(level_centre + B.rotated(i), 2), feat::floor,
                       feat::rock_wall, 0);
        region_replace(hex_region::hexagon(level_centre + C.rotated(i), 2), feat::floor,
                       feat::rock_wall, 0);
        set_feature(level_centre + A.rotated(i), feat::rock_wall);
    }
}

// All six stairs lie on the rim of the radius 41 floor, at two opposite corners and two cells to
// either side of each.
void place_hall_stairs() {
    const hex_pos west = level_centre - E * 41;
    const hex_pos east = level_centre + E * 41;
    set_feature(west - NW * 2, feat::stone_stairs_up_i);
    set_feature(west, feat::stone_stairs_up_ii);
    set_feature(west - SW * 2, feat::stone_stairs_up_iii);
    set_feature(east + NW * 2, feat::stone_stairs_down_i);
    set_feature(east, feat::stone_stairs_down_ii);
    set_feature(east + SW * 2, feat::stone_stairs_down_iii);
}

// The coin is tossed only when the place qualifies, and a nonzero mutation makes the gate certain
// there.
bool hall_has_abyss_gate(int level_number) {
    const bool deep = (player_in_branch(0) && level_number > 20) ||
                      you.level_type == level_type_pandemonium;
    return deep && (coinflip() || you.mutation[pandemonium_gate_mutation] != 0);
}

// One or two sixths either way: k, then the sign.
int random_turn(int turn_chance) {
    const int k = one_chance_in(turn_chance) ? 2 : 1;
    return coinflip() ? k : -k;
}

// The walker keeps its offset from the centre in step with its cell.
struct tunnel_walker {
    hex_pos cur;
    hex_vec off;
    hex_vec dir;
};

// Steers once per segment. The further out the walker is, the more its turns favour staying
// inside; elsewhere it turns at random half the time.
void turn_walker(tunnel_walker& w, int turn_chance) {
    const int distance = w.off.length();
    if (distance > 34 && hex_step_toward(w.off) == w.dir) {
        if (!one_chance_in(3))
            w.dir = w.dir.rotated(random_turn(turn_chance));
    } else if (distance > 42 && w.off.dot(w.dir) > 20) {
        if (coinflip()) {
            // Turns to the side that points less outward: rotation by 1 if that heading's dot
            // product is at most 20, otherwise the other way.
            if (w.off.dot(w.dir.rotated(1)) <= 20)
                w.dir = w.dir.rotated(one_chance_in(turn_chance) ? 2 : 1);
            else
                w.dir = w.dir.rotated(one_chance_in(turn_chance) ? -2 : -1);
        }
    } else if (coinflip()) {
        w.dir = w.dir.rotated(random_turn(turn_chance));
    }
}

void walk_segment(tunnel_walker& w, int segment_length, int stop_chance) {
    const int steps = random2(segment_length) + 2;
    for (int i = 0; i < steps; ++i) {
        // For an offset in sextant 0, west and southwest both avoid going further out; rotating by
        // the offset's own sextant gives the same pair for the other five. The new heading
        // outlasts the segment.
        if (w.off.length() > 45)
            w.dir = (coinflip() ? SW : -E).rotated(hex_sextant_of(w.off));
        if (feature_at(w.cur + w.dir) == feat::builder_special_wall)
            return;
        // Floor two cells ahead means the next step would leave no wall between, so the segment
        // usually ends here.
        if (feature_at(w.cur + w.dir * 2) == feat::floor && !one_chance_in(stop_chance))
            return;
        w.off += w.dir;
        w.cur += w.dir;
        // Only rock is dug, so stairs already placed survive being walked over.
        if (feature_at(w.cur) == feat::rock_wall)
            set_feature(w.cur, feat::floor);
    }
}

bool find_tunnel_start(const hex_pos& around, int radius, hex_pos& start) {
    for (int draw = 0; draw < layout_search_limit; ++draw) {
        start = around + random_hex_offset_within(radius);
        // The bounds test comes first, so no feature is read outside the hexagon; -1 matches
        // neither accepted feature.
        const int f = in_map_hexagon(start, 6, 0) ? feature_at(start) : -1;
        if (f == feat::rock_wall || f == feat::floor)
            return true;
    }
    level_veto = true;
    return false;
}

}  // namespace

bool build_hex_pillar_hall(int level_number) {
    // Must come before the pillars, which replace only floor.
    region_replace(hex_region::hexagon(level_centre, 41), feat::rock_wall, feat::floor, 0);
    place_pillars();
    place_hall_stairs();
    if (hall_has_abyss_gate(level_number))
        set_feature(level_centre, feat::enter_abyss);
    return false;
}

void build_hex_tunnels() {
    // These four draws are shared by every tunnel of the level.
    const int segment_length = random2(14) + 2;
    const int segments = one_chance_in(100) ? random2(500) + 500 : random2(150) + 20;
    const int stop_chance = one_chance_in(20) ? 400 : random2(15);
    const int turn_chance = one_chance_in(20) ? 100 : random2(20) + 1;
    const auto tunnel = [&](const hex_vec& axis, dungeon_feature_type down, dungeon_feature_type up) {
        dig_winding_tunnel(level_centre + axis * 30, 25, segment_length, stop_chance, segments,
                           turn_chance, down, up);
    };
    tunnel(E, feat::stone_stairs_down_i, feat::stone_stairs_up_i);
    tunnel(NW, feat::stone_stairs_down_ii, feat::stone_stairs_up_ii);
    tunnel(SW, feat::stone_stairs_down_iii, feat::stone_stairs_up_iii);
    if (one_chance_in(4))
        dig_winding_tunnel(level_centre, 40, segment_length, stop_chance, segments, turn_chance,
                           feat::rock_stairs_down, feat::unseen);
    if (one_chance_in(4))
        dig_winding_tunnel(level_centre, 40, segment_length, stop_chance, segments, turn_chance,
                           feat::rock_stairs_up, feat::unseen);
}

void dig_winding_tunnel(const hex_pos& around, int radius, int segment_length, int stop_chance,
                        int segments, int turn_chance, dungeon_feature_type start_feature,
                        dungeon_feature_type end_feature) {
    tunnel_walker w;
    if (!find_tunnel_start(around, radius, w.cur))
        return;
    if (start_feature != 0)
        set_feature(w.cur, start_feature);
    // Measured from the level's centre, not from around, since the steering limits are distances
    // from the centre.
    w.off = w.cur - level_centre;
    w.dir = E.rotated(random2(6));
    int walked = 0;
    for (int seg = 0; seg < segments; ++seg) {
        if (++walked > tunnel_segment_limit) {
            level_veto = true;
            return;
        }
        turn_walker(w, turn_chance);
        walk_segment(w, segment_length, stop_chance);
        // The end feature should replace plain floor, so the walk goes on until it stops on some.
        // With 20 segments, seg 19 drops to 17, the loop raises it to 18, and two more segments
        // run before the next test. walked counts these too, which bounds the loop.
        if (seg == segments - 1 && feature_at(w.cur) != feat::floor)
            seg -= 2;
    }
    if (end_feature != 0)
        set_feature(w.cur, end_feature);
}
