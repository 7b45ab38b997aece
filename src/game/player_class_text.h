// The player's class as the game's lines name it.
#pragma once

#include <string>

// The class name kept in the character, bounded by its field.
std::string player_class_text();
