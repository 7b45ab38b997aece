/*
 * Starts, checks and stops the player's automatic movement, using one run_state record whose
 * signed mode selects the behaviour. start_run samples the three cells ahead, and check_run_step
 * later compares the cells then ahead with that sample to go on, turn at a bend or stop. The step
 * check, the rest checks and the message filter all end movement through stop_run, which tells the
 * user's Lua hook, zeroes the mode and halts the current activity.
 */
#include "world/run_state.h"

#include "world/level_state.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"
#include "world/player.h"
#include "world/player_activity.h"
#include "world/terrain_features.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "core/game_state.h"
#include "core/redraw_requests.h"

namespace {

constexpr int floor_feature = 67;
constexpr int floor_special = 68;
constexpr int undiscovered_trap = 78;
constexpr int travel_activity = 16;

int run_feature_at(const hex_pos& cell) {
    // Beyond the interior the grid is not read; the cell counts as 1, the same value walls are
    // normalised to, so the map edge looks like a wall to a run.
    if (!in_array_interior(cell))
        return 1;
    return normalised_run_feature(current_level.feature_grid(cell.cell));
}

bool cell_occupied(const hex_pos& cell) {
    if (!in_array_interior(cell))
        return false;
    return current_level.cloud_grid(cell.cell) != NO_CLOUD ||
           current_level.monster_grid(cell.cell) != NO_MONSTER;
}

}  // namespace

const char* run_mode_name(int mode) {
    switch (mode) {
    case RMODE_TRAVEL: return "travel";
    case RMODE_EXPLORE: return "explore";
    case RMODE_EXPLORE_GREEDY: return "explore_greedy";
    case RMODE_INTERLEVEL: return "intertravel";
    // Rests have positive modes too, so they are also reported as "run".
    default: return mode > 0 ? "run" : "";
    }
}

// Resets the record quietly, without the hook, activity halt or redraw of stop_run. side_features
// keeps its old values, as start_run refills it before a directional run.
void run_state::clear() {
    run_mode = RMODE_NOT_RUNNING;
    start_magic = 0;
    start_hp = 0;
    destination = coord_def{0, 0};
    direction = hex_vec();
    steps_taken = 0;
    step_from = coord_def{0, 0};
    steps_in_place = 0;
}

int normalised_run_feature(int feature) {
    // An undiscovered trap compares equal to floor, so a run does not halt beside one and give it
    // away.
    if (feature == undiscovered_trap || feature == floor_special)
        return floor_feature;
    if (feature_is_wall(feature) || feature == 5)
        return 1;
    return feature;
}

void start_run(run_state& run, const hex_vec& direction, int mode) {
    run.start_hp = you.hp;
    run.start_magic = you.magic_points;
    run.run_mode = mode;
    run.direction = direction;
    run.steps_taken = 0;
    run.destination = direction == hex_zero ? coord_def(0, 0) : coord_def(1, 1);
    if (direction == hex_zero)
        return;
    const hex_pos here(you.grid_pos);
    // Slot 0 holds the cell at -1 sixth, slot 1 the one straight ahead and slot 2 the one at +1.
    // In a plain corridor that is wall, floor, wall.
    for (int i = -1; i <= 1; ++i)
        run.side_features[i + 1] =
            static_cast<unsigned char>(run_feature_at(here + direction.rotated(i)));
}

bool run_blocked_ahead(const run_state& run, int turn) {
    const hex_vec d = run.direction.rotated(turn);
    const hex_pos here(you.grid_pos);
    if (cell_occupied(here + d))
        return true;
    // The slots are relative to the turned direction, so the sample from the start still describes
    // the corridor after a bend.
    for (int i = -1; i <= 1; ++i)
        if (run_feature_at(here + d.rotated(i)) != run.side_features[i + 1])
            return true;
    return false;
}

namespace {

// A key press or the bound ends a directional run; the key stays for the next command.
bool run_cut_short(run_state& run) {
    // Travel has a negative mode and a rest has no direction, so neither is counted or cut short
    // here.
    if (run.run_mode < 1 || run.direction == hex_zero)
        return false;
    // The count goes up before the test: checks 1 to 200 pass and the 201st ends the run.
    return ++run.steps_taken > max_run_steps || kbhit();
}

}  // namespace

int check_run_step(run_state& run) {
    if (run_cut_short(run)) {
        stop_run(run);
        return 1;
    }
    // In mode 2, the first step, the player still stands where the sample was taken, so the
    // comparison is skipped.
    if (run.run_mode < 1 || run.run_mode == 2 || run.direction == hex_zero || !run_blocked_ahead(run, 0))
        return 0;
    const hex_pos ahead = hex_pos(you.grid_pos) + run.direction;
    // A bend is followed only in a corridor: the way ahead is now solid and both side cells were
    // solid at the start.
    if (in_array_interior(ahead) && feature_is_solid(current_level.feature_grid(ahead.cell)) &&
        feature_is_solid(run.side_features[0]) && feature_is_solid(run.side_features[2])) {
        // Exactly one side may match the sample. If only +1 does, the pass for -1 fails and the
        // pass for +1 turns the run and returns 3. When both or neither match, the run stops and
        // the choice is left to the player.
        for (int turn = -1; turn <= 1; turn += 2)
            if (!run_blocked_ahead(run, turn) && run_blocked_ahead(run, -turn)) {
                hex_rotate(run.direction, turn);
                return turn < 0 ? 2 : 3;
            }
    }
    stop_run(run);
    return 1;
}

void stop_run(run_state& run) {
    // Worked out before the mode is zeroed, since it depends on the old mode.
    const bool redraw = run.run_mode > 0 || (run.run_mode < 0 && current_options.travel_delay == -1);
    // The hook needs the old mode for its name, and is skipped when nothing was running. The
    // activity below is halted in either case.
    if (run.run_mode != RMODE_NOT_RUNNING)
        user_lua.call_lua_function("ch_stop_running", "s", run_mode_name(run.run_mode));
    run.run_mode = RMODE_NOT_RUNNING;
    run.steps_taken = 0;
    if (game_state.halt_activity_hook)
        game_state.halt_activity_hook();
    if (redraw)
        request_view_redraw();
}

void start_running(const run_state& run) {
    if (run.run_mode != RMODE_NOT_RUNNING)
        user_lua.call_lua_function("ch_start_running", "s", run_mode_name(run.run_mode));
    // Only travel and exploration work through a queued activity; directional runs and rests have
    // positive modes.
    if (run.run_mode < 0)
        request_activity(travel_activity, 1, 0, 0);
}

void halt_travel() { stop_run(you.auto_move); }

void check_rest_hp(run_state& run) {
    // A rest begun at full hit points is not ended here, so it can go on for magic. Once stop_run
    // has zeroed the mode, is_resting() is false and the message is not repeated.
    if (run.is_resting() && you.hp >= you.hp_max && run.start_hp < you.hp_max) {
        mpr("HP restored.");
        stop_run(run);
    }
}

void check_rest_magic(run_state& run) {
    if (run.is_resting() && you.magic_points >= you.max_magic_points && run.start_magic < you.max_magic_points) {
        mpr("Magic restored.");
        stop_run(run);
    }
}

void stop_travel_for_message(const std::string& text, int channel, int) {
    // Running or travelling: only then do messages stop travel.
    if (you.auto_move.mode() == 0)
        return;
    // One match is enough, and leaving the loop avoids stopping a second time.
    for (const message_filter& filter : current_options.stop_travel) {
        if (filter.matches(text, channel)) {
            halt_travel();
            break;
        }
    }
}
