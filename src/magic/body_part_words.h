// The words for the player's body parts in the current form.
#pragma once

#include <string>

std::string your_hand(bool plural);
