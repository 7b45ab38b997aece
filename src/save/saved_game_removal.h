// Deleting a character's saved game and level files, as the end of a game does.
#pragma once

#include <string>

// The character's files with the extensions lua, st, kil, tc, nts, tut and sav.
void delete_saved_game(const std::string& name);
// The level file of every level seen, then those of the four special level types.
void delete_level_files(const std::string& name);
