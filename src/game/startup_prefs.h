// The start-up preferences file: the last character's name and choices, kept in the save
// directory in option-line syntax and read back into the remembered fields of the options.
#pragma once

#include <cstdio>
#include <string>

#include "options/option_values.h"

// The save directory followed by "startns.prf".
std::string startup_prefs_path();

// The texts of the remembered weapon, chaos knight, death knight and book choices; a value
// outside the named ones is "random".
std::string weapon_choice_to_str(int weapon);
std::string chaos_knight_choice_to_str(int god);
std::string death_knight_choice_to_str(int choice);
std::string book_choice_to_str(int book);

// The lines of the file for the character's name and the remembered fields. A set random
// pick first makes the remembered race and class "*". Control characters of the name are
// left out, so that it stays one line.
std::string startup_prefs_text(option_values& options, const std::string& character_name);
// The same lines for the current character and options, written to an open stream.
void write_startup_prefs(std::FILE* file);
// Replaces the file through a temporary one; false (the old file left whole) on failure.
bool save_startup_prefs();

// The lines of the file's keys are read into a scratch record with Lua off; only the nine
// remembered fields are taken from it into options, the name without control characters.
void read_startup_prefs_text(option_values& options, const std::string& text);
// The start of a game calls this after check_game_dirs; character creation then calls
// save_startup_prefs, and a restore read_startup_prefs_if_enabled.
// The file into current_options; a missing or unreadable file changes nothing.
void read_startup_prefs_file();
// With remember_name set: reads the file, then at once writes it with the current name.
void read_startup_prefs_if_enabled();
