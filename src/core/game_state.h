// The game's run-time state record: flags that several subsystems set and read, and the
// hooks the console installs.
#pragma once

#include <memory>
#include <string>

#include "platform/exclusive_file_lock.h"

struct game_state_record {
    bool mouse_enabled = false;        // set_mouse_mode writes it, the mouse events read it
    bool waiting_for_command = false;  // only while the main loop reads a command
    bool resize_requested = false;     // a resize came while no command was awaited
    bool console_ready = false;        // between start_console and stop_console
    bool game_started = false;         // from the start of a game until the character dies
    bool saving_game = false;          // while save_game runs
    bool updating_scores = false;      // while the score file or the log file is read or written
    bool map_stat_gen = false;         // the level builder returns failure instead of ending
    // Held from the choice of the name to the end of the program: one game per character.
    std::unique_ptr<exclusive_file_lock> character_lock;

    // Hooks; none is installed by default.
    std::string (*glyph_translation_hook)(unsigned glyph) = nullptr;
    int (*text_width_hook)(const std::string& text) = nullptr;
    void (*resize_hook)() = nullptr;
    void (*size_check_hook)() = nullptr;

    // Calls the size-check hook when one is installed.
    void run_size_check() const;
};

extern game_state_record game_state;
// Every flag clear and no hook installed.
void reset_game_state();
