/*
 * Applies the effect of the cloud in the player's cell for one action. player_in_cloud finds the
 * cloud, melts any icy shield and passes a cloud_turn to act_by_type, which picks the handler. A
 * handler prints its message, tests resistance, scales its rolls by the action's time and hurts
 * the player through the cloud_turn. Flame and freezing vapour then go on to the carried items,
 * while others poison, confuse, slow or rot.
 */
#include "player/player_in_cloud.h"

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/potion_effects.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/hit_points.h"
#include "player/player_armour_class.h"
#include "player/player_conditions.h"
#include "player/player_elements.h"
#include "player/player_poison.h"
#include "player/player_resistances.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

// The cloud's strength of flame or cold before resistance and armour.
constexpr int element_strength = 7;

// The cloud in the player's cell and the time of the action that ends in it.
struct cloud_turn {
    int index;
    // A reference into the level's cloud table, so a cloud_turn is meant to last only for the call
    // that made it.
    const cloud_record& cloud;
    int time;

    // v x t / 10, truncating.
    int scaled(int v) const { return v * time / 10; }
    // The cloud's index goes along with the damage, with cloud as the death type.
    void hurt(int amount, const char* aux) const { damage_player(amount, index, KILLED_BY_CLOUD, aux, true); }
};

// Flame and freezing vapour: resistance divides by r x r + 1; otherwise vulnerability adds
// and armour subtracts, never below 0.
int elemental_cloud_damage(const cloud_turn& turn, int resistance) {
    // Time 10 keeps the roll as it is and time 5 halves it. A resistant player then skips the
    // armour: 30 at resistance 2 leaves 30 / 5 = 6.
    int damage = turn.scaled(random2avg(23, 3) + 10);
    if (resistance > 0) {
        print_canned_message(MSG_YOU_RESIST);
        return damage / (resistance * resistance + 1);
    }
    if (resistance < 0)
        damage += turn.scaled(random2avg(14, 2) + 3);
    // Armour takes off a random part, not its full value: class 10 removes 0 to 9.
    damage -= random2(player_armour_class());
    return damage < 0 ? 0 : damage;
}

void flame(const cloud_turn& turn) {
    // The flame ring skips everything, so there is no message and no carried scroll burns.
    if (you.duration[DURATION_FLAME_RING])
        return;
    mpr("You are engulfed in roaring flames!");
    const int resistance = player_fire_resistance(true);
    const int damage = elemental_cloud_damage(turn, resistance);
    // A resistant player takes even nothing; anyone else only what armour let through.
    if (resistance > 0 || damage > 0)
        turn.hurt(damage, "flame");
    // Runs even when no damage got through, so scrolls can burn on an unhurt player.
    expose_player_to_element(element_fire, element_strength);
}

void noxious_fumes(const cloud_turn& turn) {
    mpr("You are engulfed in noxious fumes!");
    // Resistance ends it here, so neither the damage nor the choking below can happen.
    if (player_poison_resistance(true))
        return;
    // The time of the action counts twice.
    if (const int damage = turn.scaled(random2(3)); damage > 0)
        turn.hurt(turn.scaled(damage), "noxious fumes");
    // The roll is 1 to 27 and must reach the player's level: level 1 always chokes, level 14 does
    // so 14 times in 27 and level 27 once in 27.
    if (random2(27) + 1 >= you.experience_level) {
        mpr("You choke on the stench!");
        add_player_confusion(coinflip() ? 3 : 2, true);
    }
}

void freezing_vapour(const cloud_turn& turn) {
    mpr("You are engulfed in freezing vapours!");
    // The damage call is made even for 0, where flame skips it for a player without resistance.
    turn.hurt(elemental_cloud_damage(turn, player_cold_resistance(true)), "freezing vapour");
    expose_player_to_element(element_cold, element_strength);
}

void poison_gas(const cloud_turn& turn) {
    mpr("You are engulfed in poison gas!");
    if (player_poison_resistance(true))
        return;
    turn.hurt(turn.scaled(random2(10)), "poison gas");
    // The poison does not depend on the damage roll and is added even when that was 0.
    add_player_poison(1, false);
}

void steam(const cloud_turn& turn) {
    mpr("You are engulfed in a cloud of scalding steam!");
    if (player_steam_resistance(true) > 0) {
        mpr("It doesn't seem to affect you.");
        return;
    }
    const int strength = steam_cloud_strength(turn.cloud);
    // Scaled here and again in the last step: at time 20 a roll of 6 becomes 12 and then 24, at
    // time 5 it becomes 3 and then 1.
    int damage = turn.scaled(random2avg(strength, 2));
    const int fire = player_fire_resistance(true);
    // Fire resistance works only in steps of two levels: level 1 divides by 1 and changes nothing,
    // levels 2 and 3 halve, level 4 leaves a third.
    if (fire < 0)
        damage += turn.scaled(random2(strength / 2 + 1));
    else if (fire > 0)
        damage /= fire / 2 + 1;
    // The time of the action counts twice.
    turn.hurt(turn.scaled(damage < 0 ? 0 : damage), "steam");
}

void foul_pestilence(const cloud_turn& turn) {
    mpr("You are engulfed in a dark miasma.");
    // Level 1 escapes the whole effect one time in three, level 2 two in three and level 3 or more
    // always.
    if (player_negative_energy_resistance(true) > random2(3))
        return;
    add_player_poison(1, false);
    turn.hurt(turn.scaled(random2avg(12, 3)), "foul pestilence");
    apply_potion_effect(POT_SLOWING, 5);
    // The first test keeps this cloud from rotting a player whose maximum is already 4 or less.
    if (you.hp_max > 4 && coinflip())
        rot_max_hit_points(1);
}

void act_by_type(const cloud_turn& turn) {
    switch (turn.cloud.type) {
    case CLOUD_FLAME: flame(turn); break;
    case CLOUD_NOXIOUS_FUMES: noxious_fumes(turn); break;
    case CLOUD_FREEZING_VAPOUR: freezing_vapour(turn); break;
    case CLOUD_POISON_GASES: poison_gas(turn); break;
    case CLOUD_GREY_SMOKE:
    case CLOUD_BLUE_SMOKE:
    case CLOUD_PURPLE_SMOKE:
    case CLOUD_BLACK_SMOKE: mpr("You are engulfed in a cloud of smoke!"); break;
    case CLOUD_STEAM: steam(turn); break;
    case CLOUD_FOUL_PESTILENCE: foul_pestilence(turn); break;
    default: break;  // thin mist does nothing
    }
}

}  // namespace

void player_in_cloud() {
    const int index = current_level.cloud_grid(you.grid_pos);
    // An index at or past the table's size means there is no cloud to act, and it must not be used
    // to read the table.
    if (index >= MAX_CLOUDS)
        return;
    // Any cloud melts the shield, even harmless smoke or freezing vapour, and it happens before
    // the handler runs.
    melt_icy_shield();
    act_by_type(cloud_turn{index, current_level.cloud_table[index], you.time_taken});
}
