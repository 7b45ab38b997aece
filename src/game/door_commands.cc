// Opening and closing doors, and the attack without moving that the door command gives.
#include "game/door_commands.h"

#include <string>

#include "world/level_state.h"
#include "player/player_surroundings.h"
#include "core/random.h"
#include "game/movement_commands.h"
#include "world/monster.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "player/hunger.h"
#include "player/monster_attackable.h"
#include "player/nets.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "world/terrain_features.h"
#include "player/trap_disarm.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "monsters/noise.h"
#include "combat/melee_attack.h"
#include "view/targeting.h"

namespace {

constexpr int closed_door = 3;
constexpr int open_door = 72;
constexpr int desc_the = 1;

int feature_at(const hex_pos& cell) { return current_level.feature_grid(cell.cell); }

void set_feature(const hex_pos& cell, int feature) {
    current_level.feature_grid(cell.cell) = static_cast<dungeon_feature_type>(feature);
}

// The chance that a door creaks is one in this.
int door_skill() {
    // A dexterity of 10 with skills of 4 and 6 gives 15, so one door in 15 creaks. Dexterity
    // counts in full, the two skills by half.
    return you.dex + (you.skills[SKILL_TRAPS_DOORS] + you.skills[SKILL_STEALTH]) / 2;
}

bool player_silenced() { return in_silence_radius(you.grid_pos); }

void noise_here(int loudness) { make_noise(loudness, you.grid_pos.x, you.grid_pos.y); }

// Changes the cell without checking it, so callers must first make sure that the door is in the
// opposite state. Every path through it ends the turn.
void swing_door(const hex_pos& door, int new_feature, bool opening) {
    // Berserk is tested first and replaces the creak roll: the bang is certain unless the player
    // is silenced, and closing is louder than opening, 25 against 15.
    if (you.duration[DURATION_BERSERK] > 0) {
        if (player_silenced()) {
            mpr(opening ? "The door flies open!" : "You slam the door shut!");
        } else {
            mpr(opening ? "The door flies open with a bang!"
                        : "You slam the door shut with an echoing bang!");
            noise_here(opening ? 15 : 25);
        }
    } else if (one_chance_in(door_skill()) && !player_silenced()) {
        mpr(opening ? "As you open the door, it creaks loudly!"
                    : "As you close the door, it creaks loudly!");
        noise_here(10);
    } else if (you.is_airborne()) {
        mpr(opening ? "You reach down and open the door." : "You reach down and close the door.");
    } else {
        mpr(opening ? "You open the door." : "You close the door.");
    }
    set_feature(door, new_feature);
    you.turn_is_over = true;
}

void door_step(const hex_pos& target) {
    // Reached from open_door_command with an unchecked cell, so a missing door is an ordinary case
    // here: it costs a little food and the turn.
    if (feature_at(target) != closed_door) {
        mpr("You swing at nothing.");
        use_nutrition(3, true);
        you.turn_is_over = true;
        return;
    }
    swing_door(target, open_door, true);
}

// An attack on the monster, or the net taken off it; false when none can be reached there.
bool act_on_monster(const hex_pos& target) {
    const int index = current_level.monster_grid(target.cell);
    // The index must be compared with NO_MONSTER before it is used on the monster array.
    if (index == NO_MONSTER || !monster_attackable(current_level.mons[index]))
        return false;
    monsters& monster = current_level.mons[index];
    if (monster_is_caught(monster)) {
        const std::string prompt = "Do you want to try to take the net off " +
                                   monster_name(monster, desc_the, false) + "?";
        // Declining to remove the net does not end the action; control goes on to the attack
        // below.
        if (ask_yes_no(prompt.c_str(), true, 'n')) {
            free_monster_from_net(monster);
            return true;
        }
    }
    you_attack(index, true);
    you.turn_is_over = true;
    // A value of -1 is kept as it is, while any other is set back to 0 by the attack.
    if (you.berserk_penalty != -1)
        you.berserk_penalty = 0;
    return true;
}

// The targeting loop in direction mode; false when the player cancels.
bool choose_direction(hex_vec& direction) {
    target_result chosen;
    choose_target(chosen, TARG_MODE_DIRECTION, TARG_ANY, false, false);
    if (!chosen.valid || chosen.cancelled)
        return false;
    direction = chosen.direction;
    return true;
}

}  // namespace

void open_door_command(hex_vec direction, bool from_command) {
    // A net on the player comes before everything else: the turn goes into struggling, and the
    // direction is ignored.
    if (you.is_caught()) {
        struggle_against_net();
        you.turn_is_over = true;
        return;
    }
    // Both one-in-three rolls must fail, so a confused player is turned in 4 cases of 9. With
    // from_command false the direction is left alone.
    if (from_command && you.is_confused() && !one_chance_in(3) && !one_chance_in(3))
        direction = confused_direction();
    if (direction == hex_zero) {
        mpr("Which direction?", MSGCH_PROMPT);
        // The answer goes to the function that only opens doors, so a direction given at the
        // prompt neither attacks nor disarms. Cancelling costs no turn.
        if (choose_direction(direction))
            open_door_in_chosen_direction(direction);
        return;
    }
    const hex_pos target = hex_pos(you.grid_pos) + direction;
    // The monster comes before the trap and the door, so one standing on a trap is attacked and
    // the trap left alone.
    if (act_on_monster(target))
        return;
    if (feature_is_trap(feature_at(target))) {
        // A cloud over the trap prevents disarming it, and that refusal does not end the turn
        // here.
        if (current_level.cloud_grid(target.cell) == NO_CLOUD)
            try_disarm_trap(direction);
        else
            mpr("You can't get to that trap right now.");
        return;
    }
    door_step(target);
}

void open_door_in_chosen_direction(const hex_vec& direction) {
    const hex_pos target = hex_pos(you.grid_pos) + direction;
    // The bounds test stands first so that the grid is read only for a cell of the level. Unlike
    // door_step, a wrong direction costs neither food nor a turn.
    if (!in_bounds(target) || feature_at(target) != closed_door) {
        mpr("There's no door there.");
        return;
    }
    door_step(target);
}

void close_door_command() {
    mpr("Which direction?", MSGCH_PROMPT);
    hex_vec direction;
    if (choose_direction(direction))
        close_door_toward(direction);
}

void close_door_toward(const hex_vec& direction) {
    // The player's own cell is refused before the grid is looked at, with a message of its own.
    if (direction == hex_zero) {
        mpr("You can't close doors on yourself!");
        return;
    }
    const hex_pos target = hex_pos(you.grid_pos) + direction;
    if (!in_bounds(target) || feature_at(target) != open_door) {
        mpr("There isn't anything that you can close there!");
        return;
    }
    // Both the monster and the item grid must be empty at the doorway; swing_door looks at neither
    // and would close the door over them.
    if (current_level.monster_grid(target.cell) != NO_MONSTER) {
        mpr("There's a creature in the doorway!");
        return;
    }
    if (current_level.item_grid(target.cell) != NO_ITEM) {
        mpr("There's something blocking the doorway.");
        return;
    }
    swing_door(target, closed_door, false);
}
