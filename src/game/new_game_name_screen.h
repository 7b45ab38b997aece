// The greeting of a new game and the screen that asks for the character's name.
#pragma once

#include <string>

#include "save/game/saved_characters.h"

// The greeting, and what the first reading of the options file found.
void show_welcome_banner();
// Asks until an acceptable name is in player::player_name; with blank_ok the player may leave
// it for later (an empty name) or choose a saved character from a list.
void name_screen(bool blank_ok);
// Decides on a name, which it may change: an empty one takes the remembered name (with
// blank_ok and remember_name), ".", "*" and "?" become empty. Messages only when verbose.
bool check_player_name(std::string& name, bool blank_ok, bool verbose);
// The name can become a file name on every system the game knows.
bool name_is_valid_filename(const std::string& name, bool verbose);
bool name_is_valid_filename(bool verbose);
// "<name>, a level <n> <species> <class>".
std::string character_summary_text(const character_summary& summary);
