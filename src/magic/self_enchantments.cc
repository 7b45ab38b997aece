// The timed self-enchantments: what each adds, its cap and its words.
#include "magic/self_enchantments.h"

#include <string>

#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "items/item_properties.h"
#include "magic/body_part_words.h"
#include "magic/duration_sums.h"
#include "names/skill_names.h"
#include "player/burden_update.h"
#include "player/canned_messages.h"
#include "player/movement_speed.h"
#include "player/player_armour_weight.h"
#include "player/player_berserk.h"
#include "player/player_water.h"
#include "player/transformation_type.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr int flame_ring_cap = 50;
// Shared by the spells that have no cap of their own.
constexpr int usual_cap = 100;
constexpr int teleport_control_cap = 50;
constexpr int icy_armour_cap = 50;
constexpr int confusing_touch_cap = 50;
constexpr int blade_bond_cap = 25;
// A step this quick cannot be hastened further.
constexpr int quickest_step = 6;
// Beyond this much channel the spell adds nothing.
constexpr int death_channel_full = 29;

int transformation() { return you.attribute[ATTR_TRANSFORMATION]; }

// Base turns plus random2(power) twice; wide, so no power makes the sum wrap.
long long base_and_two_draws(int base, int power) {
    // Two separate draws favour middling results over extremes. Base 25 and power 50 give 25 to
    // 123; cutting that to the cap is left to add_capped_duration.
    const long long first = random2(power);
    return base + first + random2(power);
}

// Stoneskin blocks both armour spells, and each also blocks the other. The caller passes the
// rival's duration, not its own, so recasting a running armour is no conflict.
bool conflicting_armour_runs(int other) {
    return you.duration[other] > 0 || you.duration[DURATION_STONESKIN] > 0;
}

constexpr const char* conflict_text = "The spell conflicts with another spell still in effect.";

// Gives the reason as text, or null when the spell may go ahead, so that the caller can decide
// whether to print it. Heavy armour is reported before a conflict.
const char* ozocubu_refusal() {
    if (!player_wears_light_armour(false))
        return "You are wearing too much armour.";
    if (conflicting_armour_runs(DURATION_STONE_MAIL))
        return conflict_text;
    return nullptr;
}

const char* flight_message(bool was_airborne) {
    if (was_airborne)
        return "You feel more buoyant.";
    return kenku_fast_flight() ? "You swoop lightly up into the air." : "You fly up into the air.";
}

// Chosen from the bond before the new turns are added: 0 is a fresh bond, 1 to 24 a stronger one,
// and from 25 on there is no message.
const char* sure_blade_message(int bond) {
    if (bond == 0)
        return "You become one with your weapon.";
    return bond < blade_bond_cap ? "Your bond becomes stronger." : nullptr;
}

void light_flames_around_player() {
    for (const hex_vec step : hex_ring(1, 0)) {
        const coord_def cell = (hex_pos(you.grid_pos) + step).cell;
        // A cell that already holds a cloud is left alone, so earlier flames are neither replaced
        // nor renewed.
        if (feature_is_solid(current_level.feature_grid(cell)) || current_level.cloud_grid(cell) != NO_CLOUD)
            continue;
        // Each flame gets its own length of 1 to 6 and is credited to the player.
        place_cloud(CLOUD_FLAME, cell.x, cell.y, 1 + random2(6), KC_YOU);
    }
}

}  // namespace

// Takes one turn off before looking at what is left, so the step from 1 to 0 lights nothing, and
// an inactive ring stays at 0.
void tick_ring_of_flames() {
    int& turns = you.duration[DURATION_FLAME_RING];
    if (turns > 0)
        --turns;
    if (turns > 0)
        light_flames_around_player();
}

void cast_ring_of_flames(int power) {
    // Power 100 gives 5 + 10 plus 0 to 19, so 15 to 34 turns.
    const long long turns = 5 + power / 10 + random2(power) / 5;
    add_capped_duration(DURATION_FLAME_RING, turns, flame_ring_cap);
    mpr("The air around you leaps into flame!");
    // Lights the first flames at once and uses up one of the turns just added. It has to follow
    // the addition, because with no turns it would light nothing.
    tick_ring_of_flames();
}

void cast_teleport_control(int power) {
    // The long long constant widens the addition, so a huge power cannot overflow an int; the
    // similar sums below do the same.
    add_capped_duration(DURATION_TELEPORT_CONTROL, 10LL + random2(power), teleport_control_cap);
    mpr("You feel in control.");
}

void cast_resist_poison(int power) {
    add_capped_duration(DURATION_RESIST_POISON, 10LL + random2(power), usual_cap);
    mpr("You feel resistant to poison.");
}

void cast_insulation(int power) {
    add_capped_duration(DURATION_INSULATION, 10LL + random2(power), usual_cap);
    mpr("You feel insulated.");
}

void cast_deflect_missiles(int power) {
    add_capped_duration(DURATION_DEFLECT_MISSILES, 15LL + random2(power), usual_cap);
    mpr("You feel very safe from missiles.");
}

void cast_repel_missiles(int power) {
    add_capped_duration(DURATION_REPEL_MISSILES, 8 + two_dice_sum(power), usual_cap);
    mpr("You feel protected from missiles.");
}

void cast_regeneration(int power) {
    // Adding 1 keeps the dice size at 1 or more at low power: power 2 gives 2 / 3 + 1 = 1.
    add_capped_duration(DURATION_REGENERATION, 5 + two_dice_sum(power / 3 + 1), usual_cap);
    mpr("Your skin crawls.");
}

void cast_swiftness(int power) {
    if (player_in_water()) {
        mpr("The water foams!");
        return;
    }
    // Tested only when swiftness is not already running, so a player who is quick because of the
    // spell can still prolong it.
    if (you.duration[DURATION_SWIFTNESS] == 0 && player_movement_time() <= quickest_step) {
        mpr("You can't move any more quickly.");
        return;
    }
    add_capped_duration(DURATION_SWIFTNESS, 20LL + random2(power), usual_cap);
    mpr("You feel quick.");
}

void cast_flight(int power) {
    // Read before the durations are raised, so the message can tell a take-off from a flight
    // already under way.
    const bool was_airborne = you.is_airborne();
    // One sum serves both durations, so levitation and control over it gain the same number of
    // turns; separate draws could let one outlast the other.
    const long long turns = base_and_two_draws(25, power);
    add_capped_duration(DURATION_LEVITATION, turns, usual_cap);
    add_capped_duration(DURATION_CONTROLLED_FLIGHT, turns, usual_cap);
    update_burden();
    mpr(flight_message(was_airborne));
}

void cast_stonemail(int power) {
    if (conflicting_armour_runs(DURATION_ICY_ARMOUR)) {
        mpr(conflict_text);
        return;
    }
    // Tested before the turns are added, since afterwards the duration would be positive on a
    // first casting too. Only that first casting asks for armour class and evasion to be redrawn.
    if (you.duration[DURATION_STONE_MAIL] > 0) {
        mpr("Your scaly armour looks firmer.");
    } else {
        mpr(transformation() == TRAN_STATUE ? "Your stone body feels more resilient."
                                            : "A set of stone scales covers your body!");
        you.redraw_armour_class = true;
        you.redraw_evasion = true;
    }
    add_capped_duration(DURATION_STONE_MAIL, base_and_two_draws(20, power), usual_cap);
    update_burden();
}

void cast_ozocubus_armour(int power, bool quiet) {
    if (const char* refusal = ozocubu_refusal()) {
        // Quiet hides the refusal alone; a successful casting still prints its message.
        if (!quiet)
            mpr(refusal);
        return;
    }
    if (you.duration[DURATION_ICY_ARMOUR] > 0) {
        mpr("Your icy armour thickens.");
    } else {
        mpr(transformation() == TRAN_ICE_BEAST ? "Your icy body feels more resilient."
                                               : "A film of ice covers your body!");
        you.redraw_armour_class = true;
    }
    // Power 40 gives 20 to 98 turns, so the cap of 50 often decides the result.
    add_capped_duration(DURATION_ICY_ARMOUR, base_and_two_draws(20, power), icy_armour_cap);
}

void cast_confusing_touch(int power) {
    const bool glowing = you.duration[DURATION_CONFUSING_TOUCH] > 0;
    mpr("Your " + your_hand(true) + " begin to glow " + (glowing ? "brighter" : "red") + ".");
    // The draw is divided before the base is added: power 50 gives 5 plus 0 to 9.
    add_capped_duration(DURATION_CONFUSING_TOUCH, 5LL + random2(power) / 5, confusing_touch_cap);
}

// False means that no bond was made or prolonged: either nothing is wielded or the item does not
// use the short blades skill.
bool cast_sure_blade(int power) {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0) {
        mpr("You aren't wielding a weapon!");
        return false;
    }
    const item_record& weapon = you.inventory[slot];
    if (melee_skill_for_kind(weapon.item_class, weapon.kind) != SKILL_SHORT_BLADES) {
        mpr("You cannot bond with this weapon.");
        return false;
    }
    if (const char* message = sure_blade_message(you.duration[DURATION_BLADE_BOND]))
        mpr(message);
    // Runs even when the bond was already full and no message was printed. Power 60 offers 8 to 13
    // turns.
    add_capped_duration(DURATION_BLADE_BOND, 8LL + random2(power) / 10, blade_bond_cap);
    return true;
}

bool cast_death_channel(int power) {
    // At 29 turns the spell still works; at 30 it is refused with nothing added.
    if (you.duration[DURATION_DEATH_CHANNEL] > death_channel_full) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return false;
    }
    mpr("Malign forces permeate your being, awaiting release.");
    // The + 1 keeps the range of the draw above zero: power 2 gives random2(1), which is 0, and so
    // 15 turns.
    add_capped_duration(DURATION_DEATH_CHANNEL, 15LL + random2(power / 3 + 1), usual_cap);
    return true;
}

void cast_berserker_rage() { start_berserk(true); }

// Sets the six ailments straight to zero, whatever they stood at, and prints the one message even
// when there was nothing to cure.
void cast_purification() {
    mpr("You feel purified!");
    you.duration[DURATION_POISONED] = 0;
    you.rotting = 0;
    you.duration[DURATION_CONFUSED] = 0;
    you.duration[DURATION_SLOW] = 0;
    you.disease = 0;
    you.duration[DURATION_PARALYSED] = 0;
}
