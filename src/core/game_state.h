// The game's run-time state record: flags that several subsystems set and read, and the
// hooks through which low code reaches the services and the front above it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/hex_geometry.h"
#include "platform/exclusive_file_lock.h"

struct hex_ray;
struct interrupt_detail;
struct lua_State;
struct target_result;
class monsters;

// A message's further effects once it is printed: text, channel, param.
using message_subscriber = void (*)(const std::string& text, int channel, int param);
constexpr int max_message_subscribers = 4;

struct game_state_record {
    bool mouse_enabled = false;        // set_mouse_mode writes it, the mouse events read it
    bool waiting_for_command = false;  // only while the main loop reads a command
    bool resize_requested = false;     // a resize came while no command was awaited
    bool console_ready = false;        // between start_console and stop_console
    bool game_started = false;         // from the start of a game until the character dies
    bool saving_game = false;          // while save_game runs
    bool updating_scores = false;      // while the score file or the log file is read or written
    bool map_stat_gen = false;         // the level builder returns failure instead of ending
    // A crash test's kill inside a commit (save/commit_kill.h): the commits still to begin
    // up to and with the one killed, and the step after which it dies; 0: none armed. The
    // signal raised there: SIGKILL, or SIGHUP for a hang-up.
    int commits_until_kill = 0;
    int commit_kill_step = 0;
    int commit_kill_signal = 0;
    // Held from the choice of the name to the end of the program: one game per character.
    std::unique_ptr<exclusive_file_lock> character_lock;

    // Hooks; none is installed by default.
    std::string (*glyph_translation_hook)(unsigned glyph) = nullptr;
    int (*text_width_hook)(const std::string& text) = nullptr;
    void (*resize_hook)() = nullptr;
    void (*size_check_hook)() = nullptr;

    // Installed by the services when they start: what end_program closes, console first.
    void (*stop_console_hook)() = nullptr;
    void (*close_databases_hook)() = nullptr;

    // Installed by the front (install_front_hooks): what the rules and the services ask of it.
    void (*redraw_view_hook)() = nullptr;
    bool (*redraw_stale_view_hook)() = nullptr;
    void (*redraw_view_cell_hook)(const coord_def& cell) = nullptr;
    void (*redraw_everything_hook)() = nullptr;
    // Magic mapping of the player's surroundings (radius, proportion in per cent).
    bool (*map_surroundings_hook)(int radius, int proportion, bool suppress_message, bool force) = nullptr;
    bool (*interrupt_hook)(int interrupt, const interrupt_detail& detail) = nullptr;
    void (*open_game_libraries_hook)(lua_State* ls) = nullptr;
    void (*panic_save_hook)() = nullptr;
    // The activity queue: a stopped run halts its run activity; travel and the pack's commands
    // queue theirs (kind, duration, parm1, parm2).
    void (*halt_activity_hook)() = nullptr;
    void (*start_activity_hook)(int kind, int duration, int parm1, int parm2) = nullptr;
    // A butchering in progress stops (a form that cut bare-handed has ended).
    void (*stop_butchering_hook)() = nullptr;
    // The player's sight radius grows by change (a shadow-casting item held or let go).
    void (*change_los_radius_hook)(int change) = nullptr;
    // The line of sight's ray search (find_hex_ray) for beams, on the current level; with
    // on_first_cell the ray found is moved on to its first cell, as one advance would move it.
    bool (*find_hex_ray_hook)(const hex_pos& source, const hex_pos& target, bool allow_fallback, hex_ray& ray,
                              bool find_shortest, bool ignore_solid, bool on_first_cell) = nullptr;
    // Draws a glyph in a colour on the map view's cell; false when the cell is not on screen.
    bool (*draw_view_glyph_hook)(const coord_def& cell, int glyph, int colour) = nullptr;
    // A monster's stealth roll against the player (strength 10 normal); none installed: never.
    bool (*monster_notices_player_hook)(monsters& monster, int strength, bool quiet) = nullptr;
    // A monster's shout, with its chances unless forced.
    void (*monster_shout_hook)(monsters& monster, bool forced) = nullptr;
    // The targeting loop (choose_target) for the code that aims: mode, restriction, look only,
    // needs_path, prompt or null for "Aim"; none installed: nothing is chosen.
    void (*choose_target_hook)(target_result& out, int mode, int restriction, bool just_looking,
                               bool needs_path, const char* prompt) = nullptr;
    // The level map screen with its cursor, for a cell chosen on the whole level: x and y come
    // in as the player's cell and go out as the chosen one; none installed: nothing moves.
    void (*level_map_choice_hook)(int& x, int& y) = nullptr;
    // The descent through a gate (a forced stair) as if the player had taken it.
    void (*descend_by_gate_hook)(int gate) = nullptr;
    // The descent by the stair from the level left at old_depth, after the depth was set to the
    // level above the one to arrive on.
    void (*descend_from_depth_hook)(int old_depth, int stair) = nullptr;
    // The character dump's overview lines (points -1: none shown) and its picture of the view,
    // which the front draws; none installed: the dump leaves them out.
    std::string (*character_overview_text_hook)(bool full_id, long points) = nullptr;
    std::string (*view_screenshot_hook)() = nullptr;
    // In the order they run after each printed message.
    std::array<message_subscriber, max_message_subscribers> message_subscribers{};

    // Calls the size-check hook when one is installed.
    void run_size_check() const;
};

extern game_state_record game_state;
// Every flag clear and no hook installed.
void reset_game_state();
