// How many screen columns a text takes.
#pragma once

#include <string>

// The text's length in characters, unless the game state holds a width function.
int text_display_width(const std::string& text);
