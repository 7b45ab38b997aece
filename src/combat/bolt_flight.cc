#include "combat/bolt_flight.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "combat/bolt.h"
#include "combat/bolt_clouds.h"
#include "combat/bolt_monster_hits.h"
#include "combat/bolt_player_hits.h"
#include "combat/bolt_terrain.h"
#include "combat/explosion.h"
#include "core/game_state.h"
#include "core/global_resets.h"
#include "core/random.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "player/nets.h"
#include "player/player_surroundings.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

std::set<std::string> beam_message_cache;

namespace {

void reset_beam_message_cache() { beam_message_cache.clear(); }

const global_reset_registration beam_message_cache_registration(200, reset_beam_message_cache,
                                                                {"beam_message_cache"});

constexpr int shallow_water = 65;
constexpr int flight_pause_ms = 15;
constexpr int cloud_to_hit_cost = 2;
// A retreat along a ray never needs more steps than the arrays are wide.
constexpr int max_retreat_steps = 2 * hex_array_size;

bool in_arrays(const coord_def& cell) { return inside_array_margin(cell.x, cell.y, 0); }

// Cells outside the arrays count as solid, so a ray never reads beyond them.
bool solid_at(const coord_def& cell) {
    return !in_arrays(cell) || feature_is_solid(static_cast<int>(current_level.feature_grid(cell)));
}

int feature_at(const coord_def& cell) {
    return in_arrays(cell) ? static_cast<int>(current_level.feature_grid(cell)) : 1;
}

bool retreat_to_open_cell(hex_ray& ray) {
    for (int step = 0; step < max_retreat_steps && solid_at(ray.pos.cell); ++step)
        ray.retreat();
    return !solid_at(ray.pos.cell);
}

// What the bolt's kind and name decide alike for every cell of one flight, worked out once
// rather than at each cell it crosses.
struct flight_rules {
    bool stops_wherever_asked = false;
    bool reaches_creatures = false;
};

struct flight {
    hex_ray ray;
    int range = 0;
    int countdown = 0;
    bool stop = false;
    flight_rules rules;
};

bool traced_between_same_cells(const bolt& beam) {
    return beam.traced && beam.traced->source == beam.source() && beam.traced->target == beam.target();
}

// The flight's ends, in both systems: the search and the countdown take them alike.
struct flight_ends {
    hex_pos source;
    hex_pos target;
};

bool follows_traced_ray(const bolt& beam) {
    return !beam.chose_ray && beam.follow_traced_ray && traced_between_same_cells(beam);
}

// The ray on the flight's first cell, for a flight that follows no kept line: the source
// itself when aimed at the feet, else the next cell along the line. A line searched for comes
// on that cell from the search, which spares the step; without a search the ray has no
// direction, and stays on the source.
hex_ray first_cell_ray(const bolt& beam, const flight_ends& ends) {
    hex_ray ray;
    if (beam.chose_ray) {
        ray = beam.ray;
        if (!beam.aimed_at_feet)
            ray.advance();
        return ray;
    }
    ray.pos = ends.source;
    if (game_state.find_hex_ray_hook)
        game_state.find_hex_ray_hook(ends.source, ends.target, true, ray, true, false, !beam.aimed_at_feet);
    return ray;
}

// A tracer keeps the line it flies on; a real flight forgets any, as it may change the walls
// the line was found among. A tracer that followed the kept line would only write it again.
void keep_traced_ray(bolt& beam, const flight& f, bool follows) {
    if (!beam.is_tracer)
        beam.traced.reset();
    else if (!follows)
        beam.traced = traced_line{f.ray, beam.source(), beam.target(), f.countdown};
}

int flight_range(const bolt& beam) {
    if (beam.max_range <= beam.range)
        return beam.range;
    return beam.is_tracer ? beam.max_range : beam.range + random2(beam.max_range - beam.range + 1);
}

// A solid cell ahead: act on the wall, stop before it or bounce. False when the flight ends.
bool meet_solid_cell(bolt& beam, flight& f) {
    const coord_def cell = f.ray.pos.cell;
    const int feature = feature_at(cell);
    if (in_arrays(cell) && bolt_affects_wall(beam, feature)) {
        if (!beam.is_tracer)
            f.range -= bolt_affect_cell(beam, cell.x, cell.y);
        return !solid_at(cell);
    }
    if (!in_arrays(cell) || !bolt_bounces_off(beam, feature)) {
        retreat_to_open_cell(f.ray);
        return false;
    }
    do {
        if (!retreat_to_open_cell(f.ray))
            return false;
        f.ray.bounce();
        --f.range;
    } while (f.range > 0 && solid_at(f.ray.pos.cell));
    return f.range > 0;
}

bool submerged_but_reached(const bolt& beam, const monsters& monster, int x, int y) {
    return current_level.feature_grid[x][y] == shallow_water && beam.aimed_at_spot && beam.target_x == x &&
           beam.target_y == y && monster.pos() == coord_def(x, y);
}

// Big clouds act by their cloud, explosions only once they explode.
bool reaches_creatures(const bolt& beam) {
    return !beam.is_big_cloud && !(beam.is_explosion && !beam.in_explosion_phase);
}

flight_rules rules_of(const bolt& beam) { return {bolt_stops_wherever_asked(beam), reaches_creatures(beam)}; }

// The flight on its first cell, built whole so that the ray is not first cleared and then
// written. A followed line brings the distance between its cells as well, which spares
// turning both ends into the other system.
flight start_flight(const bolt& beam, bool follows) {
    if (follows)
        return {beam.traced->ray, 0, beam.traced->distance, false, rules_of(beam)};
    const flight_ends ends{beam.source_hex(), beam.target_hex()};
    return {first_cell_ray(beam, ends), 0, ends.source.distance(ends.target), false, rules_of(beam)};
}

// The player's cell, or within 2 of it for a tracer that cannot see the invisible player. Kept
// beside the flight, its one user, so that the test at every cell needs no call.
bool reaches_player_cell(const bolt& beam, const coord_def& cell) {
    if (beam.is_tracer && !beam.can_see_invis && you.is_invisible())
        return hex_distance(cell.x, cell.y, you.grid_pos.x, you.grid_pos.y) <= 2;
    return cell == you.grid_pos;
}

// bolt_stops_at for a bolt that is no probe, its kind and name already weighed.
bool stops_on(const bolt& beam, const flight_rules& rules, const coord_def& cell) {
    return rules.stops_wherever_asked || (beam.aimed_at_spot && cell.x == beam.target_x && cell.y == beam.target_y);
}

// The clouds and creatures of an open cell, for a bolt that is no probe; used is the range
// already used up on the cell, and the result adds what they use (bolt_stop ends the flight).
// An open cell lies inside the arrays, so its monster is read from the grid directly. Inline:
// the flight calls it at every cell, and the call's register saves cost as much as a cell
// without a creature.
[[gnu::always_inline]] inline int affect_open_cell(bolt& beam, const flight_rules& rules, const coord_def& cell,
                                                   int used) {
    if (!beam.is_tracer)
        used += bolt_affect_clouds_at(beam, cell.x, cell.y);
    if (reaches_player_cell(beam, cell)) {
        if (rules.reaches_creatures)
            used += bolt_affect_player(beam);
        if (stops_on(beam, rules, cell))
            return bolt_stop;
    }
    const int slot = current_level.monster_grid(cell);
    if (slot >= MAX_MONSTERS)
        return used;
    monsters& monster = current_level.mons[slot];
    if (monster.is_alive() &&
        (!monster_is_submerged(monster) || submerged_but_reached(beam, monster, cell.x, cell.y))) {
        if (rules.reaches_creatures)
            used += bolt_affect_monster(beam, monster);
        if (stops_on(beam, rules, cell))
            return bolt_stop;
    }
    return used;
}

// The flight meets only open cells here: a solid one was dealt with before.
void act_on_cell(bolt& beam, flight& f, const coord_def& cell) {
    if (f.stop && beam.is_explosion)
        return;
    const int flavour = beam.flavour;
    if (flavour == flav_random)
        beam.flavour = flav_fire + random2(7);
    if (!beam.silent_flight && beam.flavour != flav_probe)
        f.range -= affect_open_cell(beam, f.rules, cell, 0);
    beam.flavour = flavour;
    beam.god_notices = false;
}

void draw_cell(const bolt& beam, const coord_def& cell) {
    if (beam.is_tracer || bolt_is_enchantment(beam) || !see_grid(cell) || !game_state.draw_view_glyph_hook)
        return;
    const int colour = beam.colour == 0 ? random_colour() : beam.colour;
    if (game_state.draw_view_glyph_hook(cell, beam.glyph, colour))
        console_delay(flight_pause_ms);
}

// One cell of the flight; false once the flight ends.
bool fly_one_cell(bolt& beam, flight& f) {
    coord_def cell = f.ray.pos.cell;
    --f.countdown;
    if (in_arrays(cell) && current_level.cloud_grid(cell) != NO_CLOUD)
        beam.to_hit = beam.to_hit > cloud_to_hit_cost ? beam.to_hit - cloud_to_hit_cost : 0;
    if (solid_at(cell)) {
        const bool goes_on = meet_solid_cell(beam, f);
        cell = f.ray.pos.cell;
        if (!goes_on || solid_at(cell))
            return false;
    }
    if (f.countdown == 0)
        f.stop = bolt_stops_at(beam, cell.x, cell.y);
    act_on_cell(beam, f, cell);
    if (--f.range < 1 || beam.aimed_at_feet)
        f.stop = true;
    draw_cell(beam, cell);
    if (f.stop)
        return false;
    f.ray.advance();
    return true;
}

void nothing_happened_check(const bolt& beam) {
    if (bolt_is_enchantment(beam) && beam.flavour != flav_digging && !beam.is_tracer && !beam.msg_generated &&
        !beam.obvious_effect)
        mpr("Nothing appears to happen.");
}

int breakage_chance(const item_record& item) {
    switch (item.kind) {
    case MI_STONE:
    case MI_ARROW:
    case MI_BOLT:
    case MI_SLING_BULLET: return 4;
    case MI_NEEDLE: return missile_brand(item) == 5 ? 3 : 6;
    case MI_DART: return 3;
    case MI_JAVELIN: return 10;
    default: return 25;
    }
}

bool missile_breaks(const bolt& beam, const item_record& item) {
    if (bolt_thrown_by_player(beam))
        return item.item_class == ICLASS_MISSILE && one_chance_in(breakage_chance(item));
    return bolt_thrown_by_monster(beam) && coinflip();
}

bool caught_creature_on(int x, int y) {
    if (coord_def(x, y) == you.grid_pos)
        return you.is_caught();
    const monsters* monster = monster_at(coord_def(x, y));
    return monster && monster->is_alive() && monster_is_caught(*monster);
}

// The whole flight of fire_bolt, inside its cursor guard.
void fly_bolt(bolt& beam, const item_record* item) {
    // Most flights print nothing through the cache, so it is mostly empty already.
    if (!beam_message_cache.empty())
        beam_message_cache.clear();
    beam.aimed_at_feet = beam.source() == beam.target();
    beam.msg_generated = false;
    const bool follows = follows_traced_ray(beam);
    flight f = start_flight(beam, follows);
    keep_traced_ray(beam, f, follows);
    f.range = flight_range(beam);
    const bool buffering = beam.is_tracer ? false : console_set_buffering(false);
    while (fly_one_cell(beam, f)) {
    }
    if (!beam.is_tracer)
        console_set_buffering(buffering);
    const coord_def end = f.ray.pos.cell;
    if (item)
        bolt_drop_missile(beam, *item, end.x, end.y);
    const coord_def aimed = beam.target();
    bolt_end_effects(beam, end.x, end.y);
    if (beam.is_tracer) {
        beam.target_x = aimed.x;
        beam.target_y = aimed.y;
    }
    nothing_happened_check(beam);
}

}  // namespace

void beam_message_once(int channel, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    if (beam_message_cache.insert(text.data()).second)
        mpr(text.data(), channel);
}

void fire_bolt(bolt& beam, const item_record* item) {
    // A tracer draws nothing: with the cursor hidden already, a guard would neither hide nor
    // show it, and the console would not hear of it.
    if (beam.is_tracer && !console_cursor_visible()) {
        fly_bolt(beam, item);
        return;
    }
    cursor_guard hidden(false);
    fly_bolt(beam, item);
}

void fire_tracer(const monsters& monster, bolt& beam) {
    beam.is_tracer = true;
    beam.source_x = monster.x;
    beam.source_y = monster.y;
    beam.source_monster = monster_slot_of(monster);
    beam.can_see_invis = monster_sees_invisible(monster);
    const int intelligence = monster_type_intelligence(monster.type);
    beam.smart_monster = intelligence == 3 || intelligence == 4;
    beam.attitude = monster_effective_attitude(monster);
    beam.foe_count = beam.friend_count = beam.foe_power = beam.friend_power = 0;
    beam.foe_ratio = beam.attitude == ATT_FRIENDLY && monster.attitude != ATT_FRIENDLY ? 25 : 80;
    fire_bolt(beam, nullptr);
    beam.is_tracer = false;
}

int bolt_affect_cell(bolt& beam, int x, int y) {
    if (beam.flavour == flav_probe)
        return 0;
    const coord_def cell(x, y);
    int used = 0;
    if (solid_at(cell)) {
        if (beam.is_tracer)
            return bolt_stop;
        if (bolt_affects_wall(beam, feature_at(cell)))
            used += bolt_affect_wall(beam, x, y);
        if (solid_at(cell))
            return used;
    }
    return affect_open_cell(beam, rules_of(beam), cell, used);
}

bool bolt_drop_missile(const bolt& beam, const item_record& item, int x, int y) {
    if (beam.is_tracer || beam.flavour != flav_missile)
        return false;
    const int feature = current_level.feature_grid[x][y];
    if (feature_is_lava_or_deep_water(feature)) {
        if (bolt_thrown_by_player(beam) && hearing_possible(x, y))
            mpr(splash_sound(feature), MSGCH_SOUND);
        return false;
    }
    const bool net = item.item_class == ICLASS_MISSILE && item.kind == MI_THROWING_NET;
    if (!net && (missile_breaks(beam, item) || beam.thrower == kill_misc))
        return false;
    if (!copy_item_to_grid(item, x, y, 1, false)) {
        // The item table is full: the player is told rather than left to wonder.
        if (bolt_thrown_by_player(beam))
            mpr("The " + beam.name + " is lost.");
        return false;
    }
    if (net && caught_creature_on(x, y))
        net_holds_at(x, y);
    return true;
}
