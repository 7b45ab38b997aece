// How the player's god regards the player, in words.
#pragma once

#include <string>

// The god's name, " is " (" was " once the game has ended and its scores are written), the
// word for the piety and ".".
std::string god_piety_line();
