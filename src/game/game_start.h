// The start of a game: everything a game needs, then a new character or a restored one,
// the first level and the first drawn view.
#pragma once

#include <string>
#include <vector>

// True for a new character, false for a restored game.
bool start_game_session();

// The steps before the character: directories, preferences, seeding, tables and the console.
void prepare_game_session();
// Once the character is chosen, before a saved game is read: the level-design interpreter
// and maps, and the text databases.
void load_game_data();
// The steps after the character: macros, preludes, the level, the status panel, the
// user's start hook, the second options reading and the first view, then the warnings of the
// restore (restore_game's) on the warning channel.
void finish_game_session(bool new_game, const std::vector<std::string>& restore_warnings = {});

// A restored character's name must pass the same check as a typed one, unchanged, before
// any file name is built from it; false ends the start with a message.
bool restored_name_is_usable(const char* name);

// The welcome lines, the god's greeting and, for a new game, the notes of the start.
void greet_player(bool new_game);
