// The religion screen: a god's name and text, the player's title and standing with it, the
// powers it grants and what prayer does.
#pragma once

#include <string>

// Draws the screen for the god and waits for a key; the heading for the player's own god,
// none at an altar.
void show_religion_screen(int god, bool show_heading);

// The player's title with their own god at the current piety.
std::string god_title_text(int god);
// The standing line of the player's own god: the penance degree, else the favour.
std::string god_standing_text(int god);
// The favour line by the current piety.
std::string god_favour_text(int god);
// What prayer offers the follower of the god; may be empty.
std::string god_prayer_notes(int god);
// The power line of the god at the level with its cost at column 79; empty when there is none.
std::string god_power_line(int god, int level);
// Writes the god's power line and a newline; false, writing nothing, when there is none.
bool print_god_power_line(int god, int level);
