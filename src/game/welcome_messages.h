// What the player reads once a game has started: the welcome, the god's greeting and, for a
// new game, the first notes of the diary.
#pragma once

// The welcome lines when the game is new or always_greet is on; then for a new game the
// diary's two opening notes.
void greet_player(bool new_game);
// The greeting of the player's god; Xom's only in a new game.
void god_greeting(bool new_game);
