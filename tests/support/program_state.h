// The state a run of the program has before its character: the options file of a game's own
// directory read, and everything the start of a game does before the creation screens, seeded.
// Free of the test framework, so that the programs of bench/ start games the way the tests do.
#pragma once

#include <fstream>
#include <string>

#include "core/global_resets.h"
#include "core/random.h"
#include "game/game_start.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "options/options_file.h"

// game_dir/init.txt naming the save and dump directories there, then the extra lines.
inline void write_game_options_file(const std::string& game_dir, const std::string& extra_options) {
    std::ofstream(game_dir + "init.txt") << "save_dir = " << game_dir << "saves/\n"
                                         << "morgue_dir = " << game_dir << "morgue/\n"
                                         << extra_options;
}

// Everything a run of the program starts with, reading the options file game_dir/init.txt;
// the maps come from data_dir.
inline void start_program_state(const std::string& game_dir, const std::string& data_dir) {
    reset_all_globals();
    startup_environment.rc_file = game_dir + "init.txt";
    startup_environment.data_dir = data_dir;
    find_and_read_options_file(false);
    // Saved macros go to the game's directory, never into the data.
    current_options.macro_dir = game_dir;
}

// Everything before the character creation of a new game, seeded, with its files in game_dir.
inline void prepare_created_game(unsigned seed, const std::string& game_dir, const std::string& data_dir,
                                 const std::string& extra_options) {
    write_game_options_file(game_dir, extra_options);
    start_program_state(game_dir, data_dir);
    prepare_game_session();
    // The game loads these once the character is chosen; here before the seed, so that the
    // draws of the game start from it.
    load_game_data();
    seed_rng(seed);
}
