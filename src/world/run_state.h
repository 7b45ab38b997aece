// The player's running, resting, travel and exploration state, and stopping it.
#pragma once

#include <string>

#include "core/hex_geometry.h"

// Run modes: above 0 a directional run (2 on its first step, then 1) or the turns
// left of a rest; below 0 the kinds of travel.
enum run_mode : int {
    RMODE_NOT_RUNNING = 0,
    RMODE_TRAVEL = -1,
    RMODE_EXPLORE = -2,
    RMODE_EXPLORE_GREEDY = -3,
    RMODE_INTERLEVEL = -4,
};

// A directional run stops after this many steps, so that a level whose shape never ends it
// (a ring of corridor) cannot hold the player for ever.
constexpr int max_run_steps = 200;
// Travel or exploration stops after this many steps on one level, and after this many steps
// in a row that left the player where it stood, so that nothing holds the player for ever.
constexpr int max_travel_steps_on_level = 30000;
constexpr int max_travel_steps_in_place = 3;

// The record the player keeps as player::auto_move.
struct run_state {
    int run_mode = RMODE_NOT_RUNNING;
    int start_magic = 0;
    int start_hp = 0;
    coord_def destination{0, 0};
    hex_vec direction;
    unsigned char side_features[3] = {};
    // Steps of the current directional run, or of travel on this level; not kept in the save.
    int steps_taken = 0;
    // Where travel's last step was taken from, and how many steps in a row left the player
    // there; not kept in the save.
    coord_def step_from{0, 0};
    int steps_in_place = 0;

    int mode() const { return run_mode; }
    void set_run_mode(int value) { run_mode = value; }
    // Mode at least 1 and no direction.
    bool is_resting() const { return run_mode >= 1 && direction == hex_zero; }
    bool is_exploring() const { return run_mode == RMODE_EXPLORE || run_mode == RMODE_EXPLORE_GREEDY; }
    // A positive mode goes down by one.
    void count_down() {
        if (run_mode > 0)
            --run_mode;
    }
    void clear();
};

// Undiscovered traps and special floor as floor; walls and secret doors as rock wall.
int normalised_run_feature(int feature);

// Notes hit and magic points; a zero direction starts a rest of mode turns, any other a run
// that records the three cells ahead. The caller has asked safe_to_rest.
void start_run(run_state& run, const hex_vec& direction, int mode);
// With the direction turned by turn sixths: the cell ahead holds a cloud or a monster, or the
// three cells ahead (turned -1, 0, +1) differ from those recorded at the start.
bool run_blocked_ahead(const run_state& run, int turn);
// Before each step of a run: 0 go on, 2 or 3 the run turned by -1 or +1 sixth, 1 it stopped.
// A run stops after max_run_steps steps; a rest is never stopped here.
int check_run_step(run_state& run);
// The move command's name for check_run_step.
inline int run_step_decision(run_state& run) { return check_run_step(run); }

// "travel", "intertravel", "explore", "explore_greedy"; "run" for a positive mode; else empty.
const char* run_mode_name(int mode);
// Travel and explore start here: the user's "ch_start_running" hook with the mode's name, then
// for a negative mode the travel activity.
void start_running(const run_state& run);
// Mode 0, with the user's "ch_stop_running" hook, the current activity halted and a redraw
// after a run or rest (or after travel with "travel_delay" -1).
void stop_run(run_state& run);
// Stops running, resting, travel and exploration at once.
void halt_travel();
// While resting: "HP restored." (or "Magic restored.") and the rest stops once the points are
// at their maximum and were below it when the rest began.
void check_rest_hp(run_state& run);
void check_rest_magic(run_state& run);
// Halts running or travel for a printed message that matches a stop_travel filter; subscribed
// to the messages.
void stop_travel_for_message(const std::string& text, int channel, int param);
