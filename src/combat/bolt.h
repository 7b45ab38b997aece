// A beam or missile in flight: the record every ranged effect travels in, and the small
// predicates and set-up operations that the flight and its effects share.
#pragma once

#include <optional>
#include <string>

#include "core/hex_geometry.h"
#include "core/random.h"
#include "world/hex_ray.h"
#include "world/target_result.h"

class monsters;

enum beam_flavour : int {
    flav_missile = 0,
    flav_magic = 1,
    flav_fire = 2,
    flav_cold = 3,
    flav_plain = 4,
    flav_electricity = 5,
    flav_poison = 6,
    flav_negative = 7,
    flav_acid = 8,
    flav_miasma = 9,
    flav_spore = 11,
    flav_poison_arrow = 12,
    flav_hellfire = 13,
    flav_steam = 15,
    flav_energy = 17,
    flav_holy = 18,
    flav_fragmentation = 19,
    flav_lava = 20,
    flav_backlight = 21,
    flav_sleep = 22,
    flav_ice = 23,
    flav_wall_breaker = 27,
    flav_random = 28,
    flav_slow = 29,
    flav_haste = 30,
    flav_heal = 31,
    flav_paralysis = 32,
    flav_confusion = 33,
    flav_invisibility = 34,
    flav_digging = 35,
    flav_teleport = 36,
    flav_polymorph = 37,
    flav_charm = 38,
    flav_banish = 39,
    flav_degenerate = 40,
    flav_enslave_undead = 41,
    flav_pain = 42,
    flav_dispel_undead = 43,
    flav_disintegrate = 44,
    flav_enslave_demon = 45,
    flav_blink = 46,
    flav_cloud_first = 48,
    flav_cloud_last = 57,
    flav_probe = 58,
};

// to_hit of a bolt that never misses; also the power of a fully poisoned missile.
constexpr int bolt_never_misses = 1500;
// Range used up by a hit that ends the flight.
constexpr int bolt_stop = 1000;
// source_monster of an ally nobody can name.
constexpr int bolt_anonymous_ally = -1999;

// The line a tracer flew on, on the first cell of its flight, the cells it went between and
// their hex distance.
struct traced_line {
    hex_ray ray;
    coord_def source;
    coord_def target;
    int distance = 0;
};

struct bolt {
    int range = 0;
    // When above range, a real flight rolls between the two and a tracer takes max_range.
    int max_range = 0;
    int glyph = '*';
    // 0: a random colour at each drawn cell.
    int colour = 0;
    int flavour = flav_plain;
    int source_x = 0;
    int source_y = 0;
    dice_spec damage{0, 0};
    int power = 0;
    int to_hit = 0;
    // Aimed at; the flight writes its end cell back (a tracer keeps its own).
    int target_x = 0;
    int target_y = 0;
    // Where a thrown weapon came to rest; (0, 0), the default source cell, means unset.
    coord_def pos{0, 0};
    int thrower = 6;  // kill_misc
    signed char explosion_radius = 0;
    int source_monster = 201;
    // A name starting with '0' marks an enchantment: unseen in flight, acting by its rules.
    std::string name;
    bool is_beam = false;
    bool is_explosion = false;
    bool is_big_cloud = false;
    bool aimed_at_spot = false;
    // The player's cause of death; empty means the name.
    std::string aux_source;
    bool silent_flight = false;
    bool obvious_effect = false;
    bool god_notices = true;
    // What a tracer counted along the path.
    int friend_count = 0;
    int foe_count = 0;
    int friend_power = 0;
    int foe_power = 0;
    bool is_tracer = false;
    bool aimed_at_feet = false;
    bool msg_generated = false;
    bool in_explosion_phase = false;
    bool smart_monster = false;
    bool can_see_invis = false;
    int attitude = 0;
    int foe_ratio = 0;
    // ray holds a line the player chose; the flight follows it.
    bool chose_ray = false;
    hex_ray ray;
    // The line the last tracer flew on; a real flight forgets it, since it may change the
    // walls the line was found among. While follow_traced_ray is set, tracers and flights
    // between the same cells start on it in place of searching the rays again: whoever sets it
    // vouches that no feature of the level changes meanwhile. Empty until a tracer flies, so a
    // new bolt sets up no line.
    bool follow_traced_ray = false;
    std::optional<traced_line> traced;

    hex_pos source_hex() const { return hex_pos(coord_def(source_x, source_y)); }
    hex_pos target_hex() const { return hex_pos(coord_def(target_x, target_y)); }
    coord_def source() const { return coord_def(source_x, source_y); }
    coord_def target() const { return coord_def(target_x, target_y); }
};

// An invalid result changes nothing.
void set_bolt_target(bolt& beam, const target_result& result);
// A thrown weapon's way back: from where it came to rest (pos, when both coordinates are set,
// else the old target) to where it was thrown from, crossing cells without acting on them.
void setup_returning_bolt(bolt& beam);
// count dice summing to max at most; one die of max sides for count <= 1. Draws once when
// the sides do not divide evenly.
dice_spec dice_for_max_damage(int count, int max);
// The player's missile skill for a missile of that name.
int missile_skill_bonus(const std::string& name);

bool bolt_is_enchantment(const bolt& beam);
bool bolt_is_blockable(const bolt& beam);
bool bolt_is_fiery(const bolt& beam);
bool bolt_affects_wall(const bolt& beam, int feature);
bool bolt_bounces_off(const bolt& beam, int feature);
// 0 for the player's kinds, else the source monster.
int bolt_agent_index(const bolt& beam);
// Whom a monster hit by the bolt blames: the source monster, 201 for nobody, 202 the player.
int bolt_foe_index(const bolt& beam);
int bolt_killer_kind(const bolt& beam);
bool bolt_thrown_by_player(const bolt& beam);
bool bolt_thrown_by_monster(const bolt& beam);
// "self", the firing monster's name, or empty for nobody.
std::string bolt_source_name(const bolt& beam);
// 0 the player, 1 an ally, 2 anyone else; also the source of the enchantments it gives.
int bolt_cloud_owner(const bolt& beam);
bool bolt_can_affect_monster(const monsters& monster, const bolt& beam);
// Range used up on reaching a creature (bolt_stop ends the flight); may draw.
int bolt_range_cost_on_hit(const bolt& beam);
// Whether the flight ends on (x, y) when asked there; a probe counts one foe.
bool bolt_stops_at(bolt& beam, int x, int y);
// The part of bolt_stops_at that holds wherever it is asked: explosions, big clouds and the
// named vapours end there. False for a probe of no such kind.
bool bolt_stops_wherever_asked(const bolt& beam);
bool bolt_is_fire_bolt(const bolt& beam);
// Always for to_hit 1500; otherwise random2 (to_hit) >= random2avg (defence, 2).
bool bolt_hits(int to_hit, int defence);
// Within 1, or within 8 along a ray free of solid cells.
bool has_clear_ray(int x1, int y1, int x2, int y2);
