// The names of the player's current abilities.
#pragma once

#include <string>
#include <vector>

// In the order of the ability list.
std::vector<std::string> ability_names();
