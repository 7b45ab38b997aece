/*
 * Turns spell power into clouds on the level or into a bolt. The bolt spells take one the caller
 * has already aimed, write their own look, damage and blame over it, and pass it on to be fired or
 * exploded, so the caller's bolt is changed afterwards. Conjure Flame instead asks for its own
 * cell, sorts it by what it holds, and then starts a new flame or feeds an old one. It alone can
 * return false.
 */
#include "magic/cloud_spells.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "combat/explosion.h"
#include "combat/zap_table.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "magic/cloud_spreading.h"
#include "magic/spell_targeting.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/target_result.h"
#include "world/terrain_features.h"

namespace {

constexpr int player_owner = 0;
constexpr int target_cell_mode = 1;
constexpr int no_restriction = 0;
constexpr int longest_new_flame = 23;
constexpr int vapour_colour = 2;
constexpr int vapour_range = 6;
constexpr int vapour_to_hit = 20;
constexpr int fire_storm_colour = 4;

// What a cell the player picked for Conjure Flame holds.
enum class flame_cell { unseen, own_cell, occupied, empty, burning };

// The order of the tests decides the message. Sight comes first, so a hidden cell reveals nothing
// about what it holds. A flame cloud with a monster in it counts as occupied and cannot be fed.
flame_cell classify_flame_cell(const coord_def& cell) {
    if (!see_grid(cell))
        return flame_cell::unseen;
    if (cell == you.grid_pos)
        return flame_cell::own_cell;
    const int cloud = current_level.cloud_grid(cell);
    if (feature_is_solid(current_level.feature_grid(cell)) || current_level.monster_grid(cell) != NO_MONSTER ||
        (cloud != NO_CLOUD && current_level.cloud_table[cloud].type != CLOUD_FLAME))
        return flame_cell::occupied;
    // Any cloud that gets this far is a flame, as the other types were turned away above.
    return cloud == NO_CLOUD ? flame_cell::empty : flame_cell::burning;
}

// The targeting loop shows the prompt on the prompt channel; false when the player cancelled.
bool ask_flame_cell(coord_def& cell, bool first) {
    const char* prompt = first ? "You cast a flaming cloud spell! But where?" : "Where would you like to place the cloud?";
    target_result target;
    if (!run_targeting(target, target_cell_mode, no_restriction, false, prompt))
        return false;
    cell = target.target();
    return true;
}

void conjure_new_flame(const coord_def& cell, int power) {
    // At power 20 each half adds 0 to 9, for a lifetime of 5 to 23; from 21 upward the cap begins
    // to cut.
    const int lifetime = std::min(longest_new_flame, random2(power) / 2 + random2(power) / 2 + 5);
    place_cloud(CLOUD_FLAME, cell.x, cell.y, lifetime, player_owner);
}

// Call it only for a cell classed as burning, since the cloud's index is used unchecked.
void feed_flame(const coord_def& cell, int power) {
    mpr("The fire roars with new energy!");
    cloud_record& cloud = current_level.cloud_table[current_level.cloud_grid(cell)];
    // Adds 10 to 110, the most needing a roll of 40 or more. The cap on new flames does not apply,
    // so repeated casts can build a fire well past it.
    cloud.decay += 5 * (std::min(random2(power) / 2, 20) + 2);
    // A flame laid by someone else becomes the player's once fed.
    cloud.owner = player_owner;
}

}  // namespace

bool cast_big_cloud(int power, int cloud_type, int owner, const bolt& beam) {
    // Nothing is fired: the bolt is read only for its target cell.
    spread_cloud(cloud_type, owner, beam.target_x, beam.target_y, power, 8 + random2(3));
    return true;
}

bool cast_mephitic_cloud(int power, bolt& beam) {
    beam.name = "ball of vapour";
    beam.colour = vapour_colour;
    beam.range = beam.max_range = vapour_range;
    beam.damage = dice_spec(1, 0);
    beam.to_hit = vapour_to_hit;
    beam.glyph = '*';
    beam.flavour = flav_magic;
    beam.power = power;
    beam.source_monster = FOE_PLAYER;
    beam.thrower = kill_you;
    // The bolt comes from the caller, so text left in it from elsewhere is cleared.
    beam.aux_source.clear();
    beam.is_beam = false;
    fire_bolt(beam, nullptr);
    return true;
}

bool cast_conjure_flame(int power) {
    coord_def cell;
    // The continue statements below belong to this loop, not the switch, so each refused cell asks
    // again with the second prompt. Only a cancel or a usable cell gets out.
    for (bool first = true;; first = false) {
        if (!ask_flame_cell(cell, first)) {
            print_canned_message(MSG_OK);
            return false;
        }
        switch (classify_flame_cell(cell)) {
        case flame_cell::unseen: mpr("You can't see that place!"); continue;
        case flame_cell::own_cell: mpr("You can't place the cloud here!"); continue;
        case flame_cell::occupied: mpr("There's already something there!"); continue;
        case flame_cell::empty: conjure_new_flame(cell, power); return true;
        case flame_cell::burning: feed_flame(cell, power); return true;
        }
    }
}

bool cast_fireball(int power, bolt& beam) {
    // Unlike the other bolt spells, this one sets no fields itself and leaves them to the zap.
    zap_bolt(zap_fireball, power, beam);
    return true;
}

bool cast_fire_storm(int power, bolt& beam) {
    // Radius 3 needs a roll of 76, so it first becomes possible at power 77.
    beam.explosion_radius = static_cast<signed char>(random2(power) > 75 ? 3 : 2);
    beam.flavour = flav_lava;
    beam.glyph = '*';
    beam.colour = fire_storm_colour;
    beam.source_monster = FOE_PLAYER;
    beam.thrower = kill_you_missile;
    beam.aux_source.clear();
    beam.is_beam = false;
    beam.is_explosion = true;
    beam.power = power;
    beam.name = "great blast of fire";
    // Power 100 gives a to-hit of 30 and asks for a maximum of 120 from nine dice.
    beam.to_hit = power / 10 + 20;
    beam.damage = dice_for_max_damage(9, power + 20);
    // The bolt is exploded directly without being fired first, so every field has to be set before
    // this call.
    explode_bolt(beam);
    mpr("A raging storm of fire appears!");
    request_view_redraw();
    return true;
}
