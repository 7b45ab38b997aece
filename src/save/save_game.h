// Saving the game: the side files, the game-wide state and the character file.
#pragma once

// With leave_game the program ends after the save, printing the farewell text when one is given.
void save_game(bool leave_game, const char* farewell = nullptr);
