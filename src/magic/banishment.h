// Sending the player through a gate at once: banishment into the Abyss or Pandemonium, and the
// way back out.
#pragma once

#include <string>

// The player goes through the gate (enter_abyss 96, exit_abyss 97, enter_pandemonium 99) as if
// they had taken it, freed from any net first. Entering the Abyss is noted with the cause;
// entering the Abyss or Pandemonium draws the chaos god's interest.
void banish_player(int gate, const std::string& cause);

// " (cause)", or empty for an empty cause.
std::string cause_in_parentheses(const std::string& text);
