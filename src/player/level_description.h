// The name of the place the player is on, as the status panel shows it.
#pragma once

#include <string>

// "- Pandemonium", "- The Abyss", "- a Labyrinth", "- a Bazaar", "- a Portal Chamber";
// on a branch level "- " and the branch's long name when the branch has one level, else
// "N of " and the long name, N the depth within the branch.
std::string level_description();
