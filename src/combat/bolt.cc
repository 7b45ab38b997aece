/*
 * Answers the questions a bolt raises in flight: where it heads, whose it is, whom it affects,
 * what it bounces off and where it stops. Most functions work on the bolt handed in;
 * set_bolt_target, setup_returning_bolt and bolt_stops_at change it, the others only read it.
 * Whose it is follows from the thrower, sorted into player, monster and neither. The rest hangs
 * mostly on flavour and partly on the name, where a leading '0' marks an enchantment, so renaming
 * a bolt can change how it behaves.
 */
#include "combat/bolt.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/game_state.h"
#include "monsters/monster_death.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "names/skill_names.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/terrain_features.h"

// Names are matched as views: the lengths first, in place of measuring the literal at every test.
using namespace std::string_view_literals;

namespace {

constexpr int metal_wall = 4;
constexpr int green_crystal_wall = 6;
constexpr int wax_wall = 8;
constexpr int clear_ray_reach = 8;

bool player_kind(int thrower) {
    return thrower == kill_you || thrower == kill_you_missile || thrower == kill_you_confused;
}

bool monster_kind(int thrower) { return thrower == kill_mon || thrower == kill_mon_missile; }

bool one_of(int flavour, std::initializer_list<int> flavours) {
    for (int f : flavours)
        if (f == flavour)
            return true;
    return false;
}

}  // namespace

void set_bolt_target(bolt& beam, const target_result& result) {
    if (!result.valid)
        return;
    beam.target_x = result.target_x;
    beam.target_y = result.target_y;
    beam.chose_ray = result.chose_ray;
    // The old ray stays in the bolt when none was chosen, so chose_ray tells whether it belongs to
    // this target. aimed_at_spot is only raised here, so a reused bolt keeps it.
    if (result.chose_ray)
        beam.ray = result.ray;
    if (result.stop_at_target)
        beam.aimed_at_spot = true;
}

void setup_returning_bolt(bolt& beam) {
    // A bolt that has flown returns from where it ended, not from its target: shot from (5,5) at
    // (9,5) and stopped at (7,5), it goes from (7,5) to (5,5). A zero coordinate keeps the target
    // as the start.
    if (beam.pos.x != 0 && beam.pos.y != 0) {
        beam.target_x = beam.pos.x;
        beam.target_y = beam.pos.y;
    }
    std::swap(beam.source_x, beam.target_x);
    std::swap(beam.source_y, beam.target_y);
    beam.silent_flight = true;
    beam.aimed_at_spot = true;
}

dice_spec dice_for_max_damage(int count, int max) {
    if (count <= 1)
        return dice_spec(1, max);
    // The remainder is shared out by chance: 3 dice for 11 have 4 sides two times in three and 3
    // otherwise, a top of 12 or 9 that averages 11. With no fewer dice than max, the result is
    // always max.
    if (count < max)
        return dice_spec(count, max / count + (random2(count) < max % count ? 1 : 0));
    return dice_spec(max, 1);
}

int missile_skill_bonus(const std::string& name) {
    // The first word found in the name wins. Each result weighs two skill levels, the single skill
    // of bows and crossbows counting twice.
    const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    const int throwing = you.skills[SKILL_THROWING];
    if (has("dart") || has("needle"))
        return you.skills[SKILL_DARTS] + throwing;
    if (has("bolt"))
        return 2 * you.skills[SKILL_CROSSBOWS];
    if (has("arrow"))
        return 2 * you.skills[SKILL_BOWS];
    if (has("stone"))
        return you.skills[SKILL_SLINGS] + throwing;
    return 2 * throwing;
}

bool bolt_is_enchantment(const bolt& beam) { return !beam.name.empty() && beam.name[0] == '0'; }

bool bolt_is_blockable(const bolt& beam) {
    return !beam.is_beam && !beam.is_explosion && beam.flavour != flav_electricity;
}

bool bolt_is_fiery(const bolt& beam) { return one_of(beam.flavour, {flav_fire, flav_hellfire, flav_lava}); }

bool bolt_affects_wall(const bolt& beam, int feature) {
    return beam.flavour == flav_digging || (beam.flavour == flav_disintegrate && beam.damage.count > 2) ||
           (bolt_is_fiery(beam) && feature == wax_wall) || beam.flavour == flav_wall_breaker;
}

bool bolt_bounces_off(const bolt& beam, int feature) {
    if (bolt_is_enchantment(beam))
        return false;
    if (beam.flavour == flav_electricity)
        return feature != metal_wall;
    return (beam.flavour == flav_fire || beam.flavour == flav_cold) && feature == green_crystal_wall;
}

bool bolt_thrown_by_player(const bolt& beam) { return player_kind(beam.thrower); }

bool bolt_thrown_by_monster(const bolt& beam) { return monster_kind(beam.thrower); }

int bolt_agent_index(const bolt& beam) { return player_kind(beam.thrower) ? 0 : beam.source_monster; }

int bolt_foe_index(const bolt& beam) {
    if (monster_kind(beam.thrower))
        return beam.source_monster;
    // Anything neither a monster's nor kill_misc is put down to the player, which is wider than
    // player_kind.
    return beam.thrower == kill_misc ? NO_MONSTER : FOE_PLAYER;
}

int bolt_killer_kind(const bolt& beam) {
    if (beam.flavour == flav_banish)
        return kill_vanish;
    if (beam.thrower == kill_you || beam.thrower == kill_you_missile)
        return beam.flavour == flav_paralysis ? kill_you : kill_you_missile;
    return kill_mon_missile;
}

std::string bolt_source_name(const bolt& beam) {
    const int foe = bolt_foe_index(beam);
    if (foe == FOE_PLAYER)
        return "self";
    if (foe >= 0 && foe < MAX_MONSTERS)
        return current_level.mons[foe].name(6);
    return "";
}

int bolt_cloud_owner(const bolt& beam) {
    if (player_kind(beam.thrower))
        return 0;
    if (!monster_kind(beam.thrower))
        return 2;
    // This value counts as friendly without a look at the monster table.
    if (beam.source_monster == bolt_anonymous_ally)
        return 1;
    if (beam.source_monster >= 0 && beam.source_monster < MAX_MONSTERS &&
        monster_is_friendly(current_level.mons[beam.source_monster]))
        return 1;
    return 2;
}

// The holiness is looked up only by the flavours that ask for it: most enchantments act on
// every kind of monster.
bool bolt_can_affect_monster(const monsters& monster, const bolt& beam) {
    if (!bolt_is_enchantment(beam))
        return true;
    switch (beam.flavour) {
    case flav_degenerate:
    case flav_sleep: return monster_holiness(monster) == 1;
    case flav_dispel_undead:
    case flav_enslave_undead: return monster_holiness(monster) == 2;
    case flav_pain: return monster_res_negative_energy(monster) <= 0;
    case flav_enslave_demon: return monster_holiness(monster) == 3;
    case flav_haste:
    case flav_heal:
    case flav_invisibility: return false;
    default: return true;
    }
}

int bolt_range_cost_on_hit(const bolt& beam) {
    if (!beam.is_beam)
        return bolt_stop;
    if (bolt_is_enchantment(beam)) {
        const int f = beam.flavour;
        // The range test leans on the order of the flavour values: a new one placed between
        // flav_slow and flav_enslave_demon will stop the bolt too, digging being the one
        // exception.
        const bool stops = f == flav_backlight || f == flav_sleep || (f >= flav_slow && f <= flav_enslave_demon);
        return stops && f != flav_digging ? bolt_stop : 0;
    }
    if (beam.name == "hellfire"sv || beam.flavour == flav_electricity)
        return 0;
    if (beam.is_explosion || beam.is_big_cloud || beam.flavour == flav_acid)
        return bolt_stop;
    if (beam.flavour == flav_lava)
        return 1;
    return 2 + random2(4);
}

bool bolt_stops_at(bolt& beam, int x, int y) {
    if (beam.flavour == flav_probe) {
        // Each call counts a foe, so asking twice about one place counts it twice.
        ++beam.foe_count;
        return true;
    }
    if (bolt_stops_wherever_asked(beam))
        return true;
    return beam.aimed_at_spot && x == beam.target_x && y == beam.target_y;
}

bool bolt_stops_wherever_asked(const bolt& beam) {
    return beam.is_explosion || beam.is_big_cloud || beam.name == "blast of poison"sv ||
           beam.name == "foul vapour"sv || beam.name == "ball of vapour"sv;
}

bool bolt_is_fire_bolt(const bolt& beam) {
    if (!bolt_is_fiery(beam))
        return false;
    return beam.name == "bolt of fire"sv || beam.name == "bolt of magma"sv ||
           (beam.name.find("hellfire") != std::string::npos && beam.in_explosion_phase);
}

bool bolt_hits(int to_hit, int defence) {
    // The special value skips both rolls. Otherwise a tie hits.
    if (to_hit == bolt_never_misses)
        return true;
    return random2(to_hit) >= random2avg(defence, 2);
}

bool has_clear_ray(int x1, int y1, int x2, int y2) {
    const int distance = hex_distance(x1, y1, x2, y2);
    // Neighbours and the same hex need no search. Past 8 hexes, or with no hook set, the answer is
    // no without a search; a ray that is found is thrown away, as only its existence counts.
    if (distance <= 1)
        return true;
    if (distance > clear_ray_reach || !game_state.find_hex_ray_hook)
        return false;
    hex_ray ray;
    return game_state.find_hex_ray_hook(hex_pos(coord_def(x1, y1)), hex_pos(coord_def(x2, y2)), false, ray, false,
                                        false, false);
}
