/*
 * Carries out four spells directly on the global player and level. The two lasting ones add turns
 * to a duration and clamp it. The lightning ones meet in lightning_strike_at, which
 * cast_static_discharge hands to the neighbour walker and which hands itself over again at lower
 * power to make arcs. The damage of the whole chain is summed on the way back, and a total of 0
 * makes the discharge print a harmless effect instead.
 */
#include "magic/air_and_ice_spells.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "combat/bolt_monster_hits.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "magic/spell_targeting.h"
#include "monsters/hurt_monster_by_index.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_name.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_setup.h"
#include "monsters/near_space.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/player_elements.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int icy_shield_cap = 30;
constexpr int silence_cap = 100;
constexpr int most_balls = 8;
constexpr int ball_tries = 10;
constexpr int ball_reach_sq = 5;
constexpr int no_extra = 250;
constexpr int summoned_by_spell = 2;

// At power 50 this gives 3 to 12, before resistances.
int lightning_damage(int power) { return 3 + random2(power / 10 + 5); }

// The damage to the player or the monster on the cell; -1 when the lightning found nothing
// it could strike there.
int strike_once(const coord_def& cell, int power) {
    // Resistance is applied first and the result is then halved for an airborne player, so flight
    // protects the player only in part, while a flying monster is skipped entirely below.
    if (cell == you.grid_pos) {
        mpr("You are struck by lightning.");
        int damage = player_elemental_damage(lightning_damage(power), flav_electricity);
        if (you.is_airborne())
            damage /= 2;
        damage_player(damage, 0, KILLED_BY_WILD_MAGIC);
        return damage;
    }
    const int slot = current_level.monster_grid(cell);
    if (slot == NO_MONSTER)
        return -1;
    monsters& monster = current_level.mons[slot];
    // Counts as finding nothing, just like an empty cell, so the lightning does not arc on from
    // here.
    if (!monster.is_alive() || monster_res_elec(monster) >= 1 || monster_flight_mode(monster) > 0)
        return -1;
    bolt beam;
    beam.flavour = flav_electricity;
    beam.thrower = 1;
    const int damage = bolt_damage_monster(monster, beam, lightning_damage(power), false);
    // Returning 0 rather than -1 marks a real strike that did no harm: no message is shown, but it
    // may still arc.
    if (damage <= 0)
        return 0;
    mpr(monster_name(monster, 0, false) + " is struck by lightning.");
    hurt_monster_by_index(slot, damage);
    return damage;
}

// From power 10 the chance is 2/3 plus a tenth of the rest, or 7 in 10; from 3 to 9 it is 1 in 10.
// Below 3 it never arcs, which ends the recursion, as each arc at least halves the power: 100, 50,
// 25, 12, 6, 3, 1.
bool lightning_arcs(int power) {
    return (power >= 10 && !one_chance_in(3)) || (power >= 3 && one_chance_in(10));
}

}  // namespace

void cast_condensation_shield(int power) {
    if (you.equipment[EQ_SHIELD] >= 0 || you.duration[DURATION_FLAME_RING]) {
        print_canned_message(MSG_SPELL_FIZZLES);
        return;
    }
    // A reference into the player's durations, so the assignments below, including the final
    // clamp, take effect at once.
    int& turns = you.duration[DURATION_ICY_SHIELD];
    if (turns == 0) {
        mpr("A crackling disc of dense vapour forms in the air!");
        you.redraw_armour_class = true;
        // At power 50 a new disc lasts 10 turns plus two dice of 10. Renewing one adds a small
        // amount that does not depend on power.
        turns = 10 + dice_roll_sum(2, power / 5);
    } else {
        mpr("The disc of vapour around you crackles some more.");
        turns += 5 + dice_roll_sum(2, 3);
    }
    turns = std::min(turns, icy_shield_cap);
}

void cast_silence(int power) {
    // Tested before the marker is set, so the message appears only when silence begins and not
    // when it is lengthened.
    if (!you.attribute[ATTR_SILENCE])
        mpr("A profound silence engulfs you.");
    you.attribute[ATTR_SILENCE] = 1;
    int& turns = you.duration[DURATION_SILENCE];
    turns = std::min(turns + 10 + random2avg(power, 2), silence_cap);
}

// Has the signature the neighbour walker expects; the last value is not used.
int lightning_strike_at(int x, int y, int power, int /*extra*/) {
    const int damage = strike_once(coord_def(x, y), power);
    // The -1 becomes 0 so that a miss does not lower the total that the walker adds up.
    if (damage < 0)
        return 0;
    if (lightning_arcs(power)) {
        mpr("The lightning arcs!");
        const int weaker = coinflip() ? power / 2 : power / 3;
        return damage + apply_to_random_neighbours(lightning_strike_at, x, y, true, weaker, 1);
    }
    if (damage > 0)
        mpr("The lightning grounds out.");
    return damage;
}

void cast_static_discharge(int power) {
    // At power 100 this is 1 to 5 strikes.
    const int count = 1 + random2(power / 25 + 1);
    const int damage = apply_to_random_neighbours(lightning_strike_at, you.grid_pos.x, you.grid_pos.y, true, power,
                                                  count);
    // Strikes that hurt have already printed their own messages. A total of 0 covers both finding
    // no target and doing no damage.
    if (damage > 0)
        return;
    if (coinflip()) {
        mpr("The air around you crackles with electrical energy.");
        return;
    }
    if (coinflip()) {
        const char* where = coinflip() ? "beside" : (coinflip() ? "behind" : "before");
        mpr(std::string("A blue arc grounds itself harmlessly ") + where + " you.");
    } else {
        mpr("Some blue arcs ground themselves harmlessly around you.");
    }
}

void cast_conjure_ball_lightning(int power) {
    // At power 100 this makes 3 to 6 balls; the cap of 8 first matters at power 250.
    const int count = std::min(3 + random2(power / 50 + 2), most_balls);
    bool made = false;
    for (int i = 0; i < count; ++i) {
        // Falls back to the caster's own cell if no try finds a place. A cell beyond the reach is
        // also kept, unless a later try replaces it.
        coord_def cell = you.grid_pos;
        for (int tries = 0; tries < ball_tries; ++tries) {
            int x = 0, y = 0;
            if (!random_near_space(you.grid_pos.x, you.grid_pos.y, x, y, true, true))
                continue;
            cell = coord_def(x, y);
            if (hex_distance_sq(x, y, you.grid_pos.x, you.grid_pos.y) <= ball_reach_sq)
                break;
        }
        const int slot = place_monster_at(MONS_BALL_LIGHTNING, beh_friendly, NO_MONSTER, true, cell.x, cell.y,
                                          you.level_type, PROX_ANYWHERE, no_extra, 0, false);
        // A ball that could not be placed is skipped without stopping the others, and one success
        // is enough for the success message.
        if (slot < 0)
            continue;
        made = true;
        // This enchantment is what makes the ball short-lived.
        monster_add_enchantment(current_level.mons[slot], monster_enchantment(ench_short_lived, 0, summoned_by_spell, 0));
    }
    if (made)
        mpr("You create some ball lightning!");
    else
        print_canned_message(MSG_NOTHING_HAPPENS);
}
