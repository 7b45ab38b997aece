// The commands that move the player one cell or start a run or a rest.
#include "game/movement_commands.h"

#include "describe/tutorial.h"
#include "world/level_state.h"
#include "core/random.h"
#include "game/activity_queue.h"
#include "game/door_commands.h"
#include "game/turn_requests.h"
#include "items/item_origin.h"
#include "levelgen/abyss_shift.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "monsters/player_swap.h"
#include "options/option_values.h"
#include "player/movement_speed.h"
#include "player/nets.h"
#include "world/player.h"
#include "player/rest_safety.h"
#include "player/square_move.h"
#include "world/terrain_features.h"
#include "world/run_state.h"
#include "ui/message.h"
#include "combat/melee_attack.h"
#include "monsters/monster_state.h"

namespace {

constexpr int closed_door = 3;
constexpr int abyss_level = 2;
constexpr int tutorial_run_hint = 45;
constexpr unsigned char no_pet_target = 201;

// A stagger into a wall or off the map; true when it ended the move.
bool stumbled_into_wall(const hex_pos& target) {
    // Bounds are tested first, so the terrain grid is never read with a cell off the map.
    if (in_bounds(target) && !feature_is_solid(current_level.feature_grid(target.cell)))
        return false;
    mpr("Ouch!");
    you.turn_is_over = true;
    return true;
}

// The next step of a directional run; false when the run stopped.
bool follow_run(hex_vec& direction) {
    // The run's decision can bend the path: 2 and 3 turn the direction one hex step either way.
    // The change goes through the reference, so the caller steps along the new heading.
    switch (run_step_decision(you.auto_move)) {
    case 1: return false;
    case 2: hex_rotate(direction, -1); return true;
    case 3: hex_rotate(direction, 1); return true;
    default: return true;
    }
}

bool directional_run() { return you.auto_move.mode() > 0 && !you.auto_move.is_resting(); }

// A monster on the target: true when the player attacked it; blocked when a friend stays put.
bool meet_monster(monsters& monster, bool& blocked) {
    // A confused player attacks even a friend. Otherwise a successful swap leaves blocked false
    // and returns false, which lets move_player go on to take the step.
    if (monster_is_friendly(monster) && !you.is_confused()) {
        blocked = !swap_with_monster(monster);
        return false;
    }
    you_attack(monster_slot_of(monster), true);
    you.turn_is_over = true;
    // The value -1 is kept as it is; any other penalty is cleared by attacking.
    if (you.berserk_penalty != -1)
        you.berserk_penalty = 0;
    return true;
}

// The step itself; false when move_player_to_square refused it.
bool step_onto(const hex_pos& target) {
    // Multiplied before dividing to keep precision: a time of 15 at movement time 7 gives 105 / 10
    // = 10.
    you.time_taken = you.time_taken * player_movement_time() / 10;
    if (!move_player_to_square(target.cell.x, target.cell.y, true, false, false))
        return false;
    you.turn_is_over = true;
    autopickup_pending = true;
    return true;
}

void shift_abyss_if_near_edge() {
    if (you.level_type != abyss_level || !abyss_needs_shift(you.grid_pos))
        return;
    abyss_shift_area();
    you.pet_target = no_pet_target;
}

}  // namespace

// The three axes are equally likely and the last coin flip picks the end, so each direction has a
// chance of 6/7 * 1/3 * 1/2 = 1/7, the same as standing still.
hex_vec confused_direction() {
    if (one_chance_in(7))
        return hex_zero;
    hex_vec direction = one_chance_in(3) ? hex_dir_east
                                         : (coinflip() ? hex_dir_northwest : hex_dir_southwest);
    if (coinflip())
        direction.negate();
    return direction;
}

void move_player(hex_vec direction) {
    if (you.is_caught()) {
        struggle_against_net();
        you.turn_is_over = true;
        return;
    }
    if (you.is_confused()) {
        // One time in three the confused player keeps the intended direction, but the wall test
        // below applies to that direction too.
        if (!one_chance_in(3))
            direction = confused_direction();
        if (stumbled_into_wall(hex_pos(you.grid_pos) + direction)) {
            // Set here because this return skips the assignment at the end of the function.
            did_not_attack = true;
            return;
        }
    }
    // Must run before the target is worked out, since follow_run may turn the direction.
    if (directional_run() && !follow_run(direction))
        return;
    const hex_pos target = hex_pos(you.grid_pos) + direction;
    const int feature = current_level.feature_grid(target.cell);
    const bool solid = feature_is_solid(feature);
    bool attacked = false;
    bool blocked = false;
    const int index = current_level.monster_grid(target.cell);
    // A submerged monster is passed over, so the player moves as if the cell were empty.
    if (index != NO_MONSTER && !monster_is_submerged(current_level.mons[index]))
        attacked = meet_monster(current_level.mons[index], blocked);
    if (!attacked && !solid && !blocked) {
        if (!step_onto(target))
            return;
    } else if (!attacked && feature == closed_door && current_options.easy_open) {
        open_door_command(direction, false);
    } else if (!attacked && solid) {
        halt_travel();
    }
    // Mode 2 lasts for the first step of a run only; later steps run in mode 1.
    if (you.auto_move.mode() == 2 && directional_run())
        you.auto_move.set_run_mode(1);
    shift_abyss_if_near_edge();
    did_not_attack = !attacked;
}

void start_running(const hex_vec& direction, int mode) {
    // The hint is cleared even when the safety check then refuses the run.
    if (mode == 2)
        tutorial_clear_hint(tutorial_run_hint);
    if (!safe_to_rest(true))
        return;
    start_run(you.auto_move, direction, mode);
    // Mode 100 is queued as a rest, and any other mode as a run.
    start_activity(mode == 100 ? ACT_REST : ACT_RUN, 1, 0, 0);
}
