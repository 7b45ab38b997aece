// Saving and restoring the game: the side files, then the tagged character file.
#pragma once

// Writes the side files ("st", "lua", "kil", "tc", "nts", "tut") and then the character
// file ("sav"), each through a temporary file so a failed write keeps the old one. With
// leave_game the program ends after the save, printing the farewell text (unformatted) or
// "See you soon, <name>!". A character file that cannot be written ends the program (-1).
void save_game(bool leave_game, const char* farewell = nullptr);
// The save right after a level change: the game goes on.
// TODO: when the game state's leave request is set, save again and leave, once it exists.
void save_game_after_level_change();

// Reads the character file, then every side file that exists. A missing, invalid or
// over-long character file ends the program (-1).
void restore_game();
