/*
 * Plays out the world's share of a turn after the player has acted. run_world_turn keeps the
 * order: the turn is counted, a pending banishment settled, then surroundings, durations, food,
 * regeneration and rods take effect and the view is drawn before the monsters move. After them
 * come a second banishment check, the clock, the slow update, clouds and starvation. The state
 * lives mostly in you, which also carries fractions of points and the time left to the next slow
 * update from turn to turn.
 */
#include "game/world_turn.h"

#include <algorithm>

#include "magic/banishment.h"
#include "magic/translocations.h"
#include "names/feature_names.h"
#include "player/player_resistances.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "game/activity_queue.h"
#include "game/periodic_world_effects.h"
#include "game/searching.h"
#include "game/timed_effects.h"
#include "game/turn_stealth.h"
#include "magic/self_enchantments.h"
#include "world/monster.h"
#include "player/ambient_clouds.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/magic_points.h"
#include "player/movement_speed.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "player/player_helpers.h"
#include "player/player_in_cloud.h"
#include "player/player_rates.h"
#include "names/skill_names.h"
#include "options/option_values.h"
#include "world/run_state.h"
#include "ui/message.h"
#include "travel/stash_updates.h"
#include "view/view_drawing.h"
#include "monsters/monster_spawning.h"
#include "monsters/monster_turn.h"
#include "items/noisy_weapon.h"

namespace {

constexpr int slow_update_interval = 200;
// Staff kinds from this number up count as rods, so a new staff that is no rod must be numbered
// below it.
constexpr int first_rod_kind = 13;

void count_turn() {
    // A count of -1 switches counting off: the total, the level's own count and the drawn counter
    // all stay as they are.
    if (you.num_turns == -1)
        return;
    ++you.num_turns;
    current_level.increment_turns_on_level();
    draw_turn_counter();
}

void search_surroundings() {
    if (you.duration[DURATION_PARALYSED] || you.mutation[MUT_BLURRY_VISION])
        return;
    // Two levels of acute eyesight search without a draw; otherwise a skill of 10 succeeds in 10
    // of 50 turns.
    if (you.mutation[MUT_ACUTE_EYESIGHT] >= 2 || random2(50) < you.skills[SKILL_TRAPS_DOORS])
        search_nearby();
}

void random_teleportation() {
    // This gate multiplies the odds below: at teleportation level 2 it is 1 in 10 times 1 in 50,
    // or 1 turn in 500. The Abyss draw is also reached when the level's own draw fails.
    if (!one_chance_in(10))
        return;
    const int level = player_teleportation_level(true);
    if (level >= 1 && one_chance_in(100 / level))
        random_teleport(true, false);
    else if (you.level_type == LEVEL_ABYSS && one_chance_in(30))
        random_teleport(false, true);  // the Abyss shifts round the player
}

void surroundings_act() {
    ambient_lava_water();
    search_surroundings();
    current_stealth = player_stealth();
    if (you.special_wield != 0)
        noisy_weapon_speech();
    random_teleportation();
    // Read after random_teleportation, so if the player was moved, the cloud at the new place
    // counts.
    if (current_level.cloud_grid(you.grid_pos) != NO_CLOUD)
        player_in_cloud();
}

void use_turn_nutrition() {
    const int rate = player_hunger_rate();
    if (rate > 0 && you.nutrition > 39)
        use_nutrition(rate, true);
}

void slow_world_update() {
    // synch_time counts down to the next slow update. With 15 left and 10 taken, 5 remain; the
    // next turn of 10 passes 10 - 5 + 200 = 205, the whole time since the last update, and the
    // countdown restarts at 200.
    if (you.synch_time > you.time_taken) {
        you.synch_time = static_cast<unsigned char>(you.synch_time - you.time_taken);
        return;
    }
    periodic_world_effects(you.time_taken - you.synch_time + slow_update_interval);
    you.synch_time = slow_update_interval;
    check_abyss_exile();
}

bool is_rod(const item_record& item) {
    return item_record_in_use(item) && item.item_class == ICLASS_STAFF && item.kind >= first_rod_kind;
}

int rod_rate(const item_record& rod, bool wielded) {
    // A rod at plus 350 gives (3 + 1) * 10 = 40; with a skill bump of 5 that is 40 * 15 / 100 = 6.
    // Wielded it gains 6, with a shield 3, in the pack 1. The lower clamp of 5 keeps even the pack
    // rate from falling to 0.
    int rate = ((rod.plus / 100) + 1) * 10;
    rate = divide_random_round(rate * (skill_bump(SKILL_EVOCATIONS) + 10), 100);
    rate = std::clamp(rate, 5, 50);
    if (!wielded)
        return rate / 5;
    return you.equipment[EQ_SHIELD] != -1 ? rate / 2 : rate;
}

}  // namespace

void regenerate_hit_points() {
    int total = you.hit_points_regeneration;
    if (you.hp < you.hp_max && !you.disease && !you.duration[DURATION_DEATHS_DOOR])
        total += player_regeneration_rate();
    // The total is in hundredths of a hit point: 80 carried over plus a rate of 45 heals one point
    // and keeps 25. Disease, full health or Death's Door stop the gain but leave the carried part
    // alone.
    while (total > 99) {
        heal_player(1, false);
        total -= 100;
        check_rest_hp(you.auto_move);
    }
    you.hit_points_regeneration = static_cast<unsigned char>(total);
}

void regenerate_magic_points() {
    int total = you.magic_points_regeneration;
    // A maximum of 10 adds 5 + 7 = 12 hundredths a turn, so from zero the first point comes on the
    // ninth turn.
    if (you.magic_points < you.max_magic_points)
        total += you.max_magic_points / 2 + 7;
    while (total > 99) {
        gain_magic_points(1, false);
        total -= 100;
        check_rest_magic(you.auto_move);
    }
    you.magic_points_regeneration = static_cast<unsigned char>(total);
}

bool recharge_rod(item_record& rod, bool wielded) {
    if (!is_rod(rod) || rod.plus >= rod.plus2 || you.magic_points < 1)
        return false;
    const int rate = rod_rate(rod, wielded);
    // Compared before plus changes: going from 190 to 210 passes a full hundred and costs a magic
    // point, 150 to 170 costs none. The rate is at most 50, so one step passes at most one hundred
    // and the single point asked for above is enough.
    if (rod.plus / 100 != (rod.plus + rate) / 100) {
        spend_magic_points(1);
        if (wielded)
            you.wield_change = true;
    }
    rod.plus = static_cast<short>(std::min(rod.plus + rate, static_cast<int>(rod.plus2)));
    if (wielded && rod.plus >= rod.plus2) {
        mpr("Your rod has recharged.");
        if (you.auto_move.is_resting())
            halt_travel();
    }
    return true;
}

void recharge_rods() {
    const int wielded = you.equipment[EQ_WEAPON];
    // One rod at most charges in a turn. Lower pack slots are favoured: the first chargeable rod
    // gets 1 chance in 3, the second 2 in 9.
    if (wielded != -1 && recharge_rod(you.inventory[wielded], true))
        return;
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        if (slot == wielded || !item_record_in_use(you.inventory[slot]))
            continue;
        if (one_chance_in(3) && recharge_rod(you.inventory[slot], false))
            return;
    }
}

void check_abyss_exile() {
    if (!you.banished)
        return;
    // Cleared first, so the later checks of the same turn find nothing pending.
    you.banished = false;
    if (you.level_type != LEVEL_ABYSS) {
        mpr("You are cast into the Abyss!");
        banish_player(feat::enter_abyss, you.banished_by);
    }
    you.banished_by.clear();
}

void apply_berserk_urge() {
    const int kind = current_activity_kind();
    if (kind == ACT_BUTCHER || kind == ACT_EAT || you.berserk_penalty == -1 || !you.duration[DURATION_BERSERK])
        return;
    ++you.berserk_penalty;
    if (you.berserk_penalty == 2)
        mpr("You feel a strong urge to attack something.", MSGCH_DURATION);
    else if (you.berserk_penalty == 4)
        mpr("You feel your anger subside.", MSGCH_DURATION);
    else if (you.berserk_penalty == 6)
        mpr("Your blood rage is quickly leaving you.", MSGCH_DURATION);
    for (const int d : {DURATION_BERSERK, DURATION_MIGHT, DURATION_HASTE}) {
        // The penalty has just grown by one and is taken off in full, so three calls from zero
        // cost 1 + 2 + 3 = 6. The cut stops at 1, so it ends no effect by itself.
        you.duration[d] -= you.berserk_penalty;
        if (you.duration[d] <= 0)
            you.duration[d] = 1;
    }
}

void check_starvation() {
    if (you.undead_state == 2 || you.nutrition > 500)
        return;
    if (!you.duration[DURATION_PARALYSED] && one_chance_in(40)) {
        mpr("You lose consciousness!", MSGCH_FOOD);
        // The player is not paralysed on this path, so the faint lasts 5 to 12, below the cap of
        // 13.
        you.duration[DURATION_PARALYSED] = std::min(you.duration[DURATION_PARALYSED] + random2(8) + 5, 13);
    }
    if (you.nutrition <= 100) {
        mpr("You have starved to death.", MSGCH_FOOD);
        damage_player(-9999, NO_MONSTER, KILLED_BY_STARVATION);
    }
}

void run_world_turn() {
    count_turn();
    check_abyss_exile();
    surroundings_act();
    tick_player_durations();
    use_turn_nutrition();
    regenerate_hit_points();
    regenerate_magic_points();
    recharge_rods();
    draw_view_window(true, true);
    if (current_options.stash_tracking != 0)
        stash_update_visible(current_options.stash_tracking == 3);
    run_monster_turns();
    check_abyss_exile();
    you.elapsed_time += you.time_taken;
    slow_world_update();
    age_clouds();
    if (you.duration[DURATION_FLAME_RING] > 0)
        tick_ring_of_flames();
    check_starvation();
    draw_view_window(true, false);
    if (you.duration[DURATION_PARALYSED] && message_window_has_lines())
        more_prompt();
    spawn_wandering_monsters();
}
