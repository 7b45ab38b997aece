/*
 * Carries the player's own jumps: blinks within view, teleports across the level and the pending
 * teleport. Stasis refuses each of them before the player is moved, and the Abyss may hold the
 * player or shift the whole area in place of a normal landing. Where control is missing or fails,
 * the code falls back on random_blink or teleport_at_random. The return values tell callers
 * whether a cast was spent, or whether the player landed at random, so they are not plain success
 * flags.
 */
#include "magic/translocations.h"

#include "core/game_state.h"
#include "core/interrupt_request.h"
#include "core/place.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "items/artefact.h"
#include "levelgen/abyss_shift.h"
#include "magic/landing_cells.h"
#include "magic/spell_targeting.h"
#include "magic/teleport_control.h"
#include "magic/translocation_spells.h"
#include "monsters/near_space.h"
#include "names/activity_kinds.h"
#include "names/god_names.h"
#include "player/canned_messages.h"
#include "player/magic_contamination.h"
#include "player/nets.h"
#include "player/player_danger.h"
#include "player/player_equipment.h"
#include "player/player_resistances.h"
#include "player/square_move.h"
#include "religion/god_reactions.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/target_result.h"
#include "world/terrain_features.h"

namespace {

constexpr int controlled_teleport_margin = 6;
constexpr int targeting_any_mode = 0;
constexpr int targeting_anyone = 0;
constexpr int random_teleport_interest = 255;
// Used when random_blink grants control; it is as much power as semi_controlled_blink_toward makes
// use of.
constexpr int semi_controlled_blink_power = 100;

// The property is summed, and any total other than 0 counts.
bool stasis() { return sum_artefact_property(ARTP_PREVENT_TELEPORTATION, true) != 0; }

bool in_abyss() { return you.level_type == LEVEL_ABYSS; }

void end_icy_shield() {
    // The armour class is redrawn only when a shield was really up.
    if (you.duration[DURATION_ICY_SHIELD] > 0) {
        you.duration[DURATION_ICY_SHIELD] = 0;
        you.redraw_armour_class = true;
    }
}

void relocate_in_abyss(bool new_area) {
    abyss_relocate_player(new_area);
    you.pet_target = NO_MONSTER;
}

void put_player_on(const coord_def& cell) {
    player_set_square_xy(cell.x, cell.y);
    request_view_redraw();
}

// Random blinks.

bool abyss_refuses_random_blink(bool ignore_abyss) {
    // The dice come last, so no random number is drawn outside the Abyss or when it is ignored.
    if (!in_abyss() || ignore_abyss || one_chance_in(3))
        return false;
    mpr("The power of the Abyss keeps you in your place!");
    return true;
}

bool player_controls_blink(bool allow_control) {
    return allow_control && player_teleport_control(true) && !you.is_confused() && allow_control_teleport(false);
}

void blink_to(const coord_def& cell) {
    mpr("You blink.");
    // The net goes before the player moves, here and in the other jumps.
    free_player_from_net();
    put_player_on(cell);
    // The blink is made first and the Abyss then shifts as well. A controlled blink there skips
    // the first half and only shifts.
    if (in_abyss())
        relocate_in_abyss(false);
}

// Controlled blinks.

bool abyss_stops_controlled_blink(bool from_spell) {
    // The place is tested first, so abyss_holds_blink draws its number only in the Abyss.
    if (!in_abyss() || !abyss_holds_blink(from_spell))
        return false;
    mpr("The power of the Abyss keeps you in your place!");
    return true;
}

// A cell in view other than the player's, or false when the player gave up the blink.
bool choose_blink_cell(coord_def& cell) {
    for (;;) {
        target_result target;
        // The target starts out cancelled and on the player's cell, so when no hook is set the
        // code below sees a blink given up, not stray values.
        target.valid = false;
        target.cancelled = true;
        target.target_x = you.grid_pos.x;
        target.target_y = you.grid_pos.y;
        if (game_state.choose_target_hook)
            game_state.choose_target_hook(target, targeting_any_mode, targeting_anyone, false, false,
                                          "Blink to where?");
        // Picking the own cell is treated like a cancel and needs the same confirmation; answering
        // no starts the choice again.
        if (!target.valid || target.target() == you.grid_pos) {
            // After a hang-up the blink is given up: asking again would never end.
            if (console_hung_up() || ask_yes_no("Are you sure you want to cancel this blink?", false, 'n')) {
                print_canned_message(MSG_OK);
                return false;
            }
            mesclr();
            continue;
        }
        if (!see_grid(target.target())) {
            mesclr();
            mpr("You can't blink there!");
            continue;
        }
        cell = target.target();
        return true;
    }
}

void blink_onto_chosen_cell(const coord_def& cell) {
    // The choice was only checked for sight, so a wall or an occupied cell in view gets this far.
    // The random blink that replaces it can still be refused by the Abyss.
    if (feature_is_solid(current_level.feature_grid(cell)) || current_level.monster_grid(cell) != NO_MONSTER) {
        mpr("Oops! Maybe something was there already.");
        random_blink(false, false);
    } else if (in_abyss()) {
        // In the Abyss the chosen cell is not used: the area shifts, and no contamination is
        // added.
        relocate_in_abyss(false);
    } else {
        free_player_from_net();
        move_player_to_square(cell.x, cell.y, false, true, true);
        // Contamination is the price of a controlled landing; the random fallback above does not
        // add it.
        contaminate_player(1, false);
    }
}

// Teleports.

// The picked cell moved by -1 to 1 each way, and on one chance in 4 by as much again.
coord_def deviate(coord_def cell) {
    // A pick at x 40 ends at 39 to 41, or at 38 to 42 with the second shift. The shifts can cancel
    // out.
    cell.x += random2(3) - 1;
    cell.y += random2(3) - 1;
    if (one_chance_in(4)) {
        cell.x += random2(3) - 1;
        cell.y += random2(3) - 1;
    }
    return cell;
}

coord_def cell_from_level_map() {
    mpr("You may choose your destination (press '.' or delete to select).");
    mpr("Expect minor deviation.");
    more_prompt();
    return choose_cell_on_level_map();
}

// True when the player ends up on the chosen cell; false when the teleport must turn random.
bool controlled_teleport() {
    const coord_def cell = deviate(cell_from_level_map());
    // The margin is tested after the deviation, so a pick just inside it can still fail. The
    // player has not moved yet at this point.
    if (!inside_array_margin(cell.x, cell.y, controlled_teleport_margin)) {
        mpr("Nearby solid objects disrupt your rematerialisation!");
        return false;
    }
    if (cell != you.grid_pos)
        free_player_from_net();
    // The player is set down before the cell is tested. On false they may stand in a wall or on an
    // occupied cell, and the caller must move them on.
    put_player_on(cell);
    if (!is_landing_cell(cell))
        return false;
    contaminate_player(1, false);
    return true;
}

bool teleport_at_random() {
    coord_def cell;
    // When no cell is found the player has not been moved, and teleport_player decides whether to
    // put them back.
    if (!random_landing_cell(cell)) {
        mpr("Space twists around you, but finds nowhere to put you down.");
        return false;
    }
    if (cell != you.grid_pos)
        free_player_from_net();
    if (cell == you.grid_pos)
        mpr("Your surroundings flicker for a moment.");
    else if (see_grid(cell))
        mpr("Your surroundings seem slightly different.");
    else
        mpr("Your surroundings suddenly seem different.");
    put_player_on(cell);
    return true;
}

}  // namespace

void random_blink(bool allow_control, bool ignore_abyss) {
    if (stasis()) {
        mpr("You feel a weird sense of stasis.");
        return;
    }
    if (abyss_refuses_random_blink(ignore_abyss))
        return;
    coord_def cell;
    // The cell is drawn before control is considered. A controlled blink therefore also needs a
    // free cell nearby, though it then drops this one.
    if (!random_near_space(you.grid_pos.x, you.grid_pos.y, cell.x, cell.y, false, true)) {
        mpr("You feel jittery for a moment.");
        return;
    }
    if (player_controls_blink(allow_control)) {
        mpr("You may select the general direction of your translocation.");
        // The result is ignored: cancelling the direction prompt still uses up the blink and ends
        // the icy shield.
        cast_semi_controlled_blink(semi_controlled_blink_power);
    } else {
        blink_to(cell);
    }
    end_icy_shield();
}

int cast_controlled_blink(int power, bool from_spell) {
    if (stasis()) {
        mpr("You feel a weird sense of stasis.");
        return 1;
    }
    if (abyss_stops_controlled_blink(from_spell))
        return 1;
    if (you.is_confused()) {
        // The random blink rolls against the Abyss again. For a player without Lugonu's favour, a
        // confused blink there gets through 2 times in 9 from the spell and 1 in 9 otherwise.
        random_blink(false, false);
        return 1;
    }
    if (!allow_control_teleport(true)) {
        mpr("A powerful magic interferes with your control of the blink.");
        // Only the spell gets the semi-controlled blink as a substitute, and only there can a
        // cancelled prompt return -1 from this branch.
        if (from_spell)
            return cast_semi_controlled_blink(power) ? 1 : -1;
        random_blink(false, false);
        return 1;
    }
    coord_def cell;
    if (!choose_blink_cell(cell))
        return -1;
    blink_onto_chosen_cell(cell);
    end_icy_shield();
    return 1;
}

bool abyss_holds_blink(bool lenient) {
    if (you.religion == GOD_LUGONU)
        return false;
    return lenient ? one_chance_in(3) : !one_chance_in(3);
}

void toggle_delayed_teleport() {
    if (stasis()) {
        mpr("You feel a weird sense of stasis.");
        return;
    }
    // A reference, so the changes below go straight into the player's duration.
    int& pending = you.duration[DURATION_TELEPORT];
    if (pending) {
        mpr("You feel strangely stable.");
        pending = 0;
        return;
    }
    mpr("You feel strangely unstable.");
    pending = 3 + random2(3);
    if (in_abyss() && !one_chance_in(5)) {
        mpr("You have a feeling this translocation may take a while to kick in...");
        // The Abyss adds 5 to 14 on 4 in 5 tries, which makes a wait of 8 to 19 in all.
        pending += 5 + random2(10);
    }
}

bool teleport_player(bool allow_control, bool new_abyss_area) {
    const bool controlled = allow_control && !you.is_confused() && player_teleport_control(true) &&
                            allow_control_teleport(false);
    if (stasis()) {
        mpr("You feel a strange sense of stasis.");
        return false;
    }
    interrupt_activity(AI_TELEPORT);
    end_icy_shield();
    if (in_abyss()) {
        relocate_in_abyss(new_abyss_area);
        return true;
    }
    // Kept because controlled_teleport can fail after it has already moved the player.
    const coord_def start = you.grid_pos;
    // A controlled arrival returns false on purpose: callers read true as a random landing.
    if (controlled && controlled_teleport())
        return false;
    if (teleport_at_random())
        return true;
    // Nowhere to land: a controlled teleport that reached a wall or a crowded cell goes back.
    if (you.grid_pos != start)
        put_player_on(start);
    return false;
}

void random_teleport(bool allow_control, bool new_abyss_area) {
    // Danger is judged only after the jump, so it is the new surroundings that count. A shift in
    // the Abyss counts as a random landing too.
    if (teleport_player(allow_control, new_abyss_area) && player_in_danger())
        xom_react_to_interest(random_teleport_interest);
}
