// The first row of the status panel: the character's name and title.
#pragma once

#include <string>

// name + " the " + title padded to 41 columns; above 40 characters name + ", " + title with
// a long name shortened. The text the row shows.
std::string player_title_line_text(const std::string& name, const std::string& title);
// Writes it at the status panel's column of row 1 in light grey, leaving light grey set.
void player_title_line(const std::string& name, const std::string& title);
