// The settings taken from the environment and the command line before the options file, the
// two passes over the command line, the usage text and the check of the game's directories.
#pragma once

#include <string>
#include <vector>

#include "options/option_values.h"

// The character's name field holds this many characters and a terminating zero; names from
// the environment, the command line and the options are cut to it.
constexpr std::string::size_type max_character_name_length = 29;

struct startup_environment_record {
    std::string name;         // the environment's name, applied after the options' name
    std::string pizza;
    std::string rc_file;      // tried first by the options-file search
    std::string data_dir;
    std::string morgue_dir;   // from the command line; replaces the options' morgue_dir
    std::string program_dir;  // the program file's directory, ending in its separator
    std::string scorefile;    // the score file to list
    std::vector<std::string> args;  // the arguments after the program name, from the first pass
};

extern startup_environment_record startup_environment;
// Empties every setting, as before the environment and the command line are read.
void reset_startup_environment();

// The name, pizza, data directory and options file from QUARN_NAME, QUARN_PIZZA, QUARN_DIR
// and QUARN_RC; an unset variable gives the empty text.
void read_environment();

// The path up to and including its last separator; empty for a path without one.
void set_program_dir(const char* path);

// True when the arguments are valid. The first pass only checks them (but for -dir, -rc and
// -mapstat); the second applies them over the options file. The reason for a refusal, when
// there is one, goes to the error stream.
bool parse_command_line(int argc, char** argv, bool first_pass);
// The second pass again, over the second reading of the options file at the start of a
// game; the score listings' options, done with by then, are left out.
void reapply_command_line();

// The nineteen lines that main prints to the standard output when the first pass fails.
void print_usage_text();

// Checks or creates the save and dump directories; a failure ends the program with code 1.
void check_game_dirs(option_values& options);
