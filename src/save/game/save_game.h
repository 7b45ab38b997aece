// Saving and restoring the game: the side files, then the tagged character file.
#pragma once

#include <string>
#include <vector>

#include "save/file_writer.h"

// Writes the side files ("st", "lua", "kil", "tc", "nts", "tut"), the character file ("sav")
// and, unless a level is being entered, the current level's file, as one set: a failed or
// cut-off save keeps the old one whole. With
// leave_game the program ends after the save, printing the farewell text (unformatted) or
// "See you soon, <name>!". A character file that cannot be written ends the program (-1).
void save_game(bool leave_game, const char* farewell = nullptr);
// The save right after a level change: the side files and the character file join the
// level files the change put in the set, and all are committed together. The game goes on.
void save_game_after_level_change(file_set_writer& level_change);

// Reads the character file, then every side file that exists. A character file that is
// missing, not a regular file, invalid or over-long ends the program (-1). A side file that is
// there but cannot be read whole gives a warning, one per file, which is returned for the
// first screen of the game (the screen is cleared before it is drawn); a string in one over
// its limit ends the program (1).
std::vector<std::string> restore_game();
