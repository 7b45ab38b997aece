// The player's fall into deep water or lava, and the scramble out of it.
#include "player/liquid_fall.h"

#include "player/transformations.h"
#include "world/level_state.h"
#include "core/random.h"
#include "monsters/monster_placement.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "world/player.h"
#include "player/player_burden.h"
#include "player/player_elements.h"
#include "player/player_resistances.h"
#include "player/player_water.h"
#include "religion/god_queries.h"
#include "names/species.h"
#include "player/square_move.h"
#include "player/transformation_type.h"
#include "ui/message.h"

namespace {

constexpr int lava = 61;
constexpr int deep_water = 62;
constexpr int floor_feature = 67;
constexpr int fire_flavour = 20;
constexpr int burning_strength = 14;
constexpr int whole_capacity = 5;

const char* liquid_name(int feature) {
    switch (feature) {
    case lava: return "lava";
    case deep_water: return "water";
    default: return "programming rift";
    }
}

void burn_carried_items() { expose_player_to_element(fire_flavour, burning_strength); }

void burn_in_lava() {
    const int r = player_fire_resistance(true);
    // Resistance divides the damage, so a roll of 50 costs 60 at level 1 and 20 at level 3. Below
    // 1 the damage is set high enough to kill, which also avoids dividing by zero or a negative
    // number.
    if (r >= 1) {
        mpr("The lava burns you!");
        damage_player((dice_roll_sum(2, 50) + 10) / r, NO_MONSTER, KILLED_BY_LAVA);
    } else {
        mpr("The lava burns you to a cinder!");
        damage_player(-9999, NO_MONSTER, KILLED_BY_LAVA);
    }
    burn_carried_items();
}

// With allow_shift the cell comes from a search around the player and x and y are ignored.
// Otherwise the given cell must be adjacent, inside the map and free of monsters; out is filled in
// even when that fails.
bool escape_cell(int x, int y, bool allow_shift, coord_def& out) {
    if (allow_shift)
        return find_free_spot(you.grid_pos.x, you.grid_pos.y, floor_feature, 1, false, out);
    out = coord_def(x, y);
    return hex_distance(you.grid_pos, out) == 1 && in_array_interior(out) &&
           current_level.monster_grid(out) == NO_MONSTER;
}

void drown(int feature) {
    mpr("You drown...");
    damage_player(-9999, NO_MONSTER, feature == lava ? KILLED_BY_LAVA : KILLED_BY_WATER);
}

}  // namespace

bool can_scramble_out() {
    if (you.attribute[ATTR_TRANSFORMATION] == TRAN_STATUE)
        return false;
    const int c = carrying_capacity(whole_capacity);
    // The limit is half the capacity plus a random part of the other half. With a capacity of
    // 1000, a burden below 500 gets out every time and one of 999 or more not at all. The result
    // is random, so ask once per fall.
    return you.burden < c / 2 + random2(c / 2);
}

// True means the player fell in and climbed out to another square. False covers both no fall at
// all and drowning, so it does not tell the caller that the player stayed dry.
bool fall_into_liquid(int x, int y, bool allow_shift, int feature) {
    if (you.species == SPECIES_MERFOLK && feature == deep_water) {
        merfolk_grow_tail();
        return false;
    }
    if (feature == deep_water && player_walks_on_water())
        return false;
    mpr_fmt("You fall into the %s!", liquid_name(feature));
    more_prompt();
    mesclr();
    // Lava burns before any attempt to escape, so even a successful scramble costs hit points.
    if (feature == lava)
        burn_in_lava();
    if (!can_scramble_out()) {
        mpr(you.attribute[ATTR_TRANSFORMATION] == TRAN_STATUE
                ? "You sink like a stone!"
                : "You try to escape, but your burden drags you down!");
        drown(feature);
        return false;
    }
    coord_def out;
    // The chosen cell must not endanger the player either, or the scramble would end in the next
    // pool; without a usable cell the player drowns despite a light enough burden.
    if (escape_cell(x, y, allow_shift, out) && in_bounds(out) &&
        !feature_endangers_player(current_level.feature_grid(out))) {
        mpr("You manage to scramble free!");
        move_player_to_square(out.x, out.y, false, false, true);
        // Carried items are exposed to the lava a second time on the way out, after the exposure
        // in burn_in_lava.
        if (feature == lava)
            burn_carried_items();
        return true;
    }
    drown(feature);
    return false;
}
