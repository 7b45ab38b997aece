// The level-design names of the terrain features, both ways.
#pragma once

#include <string>

// Features are numbered 0 to this less one.
inline constexpr int num_dungeon_features = 211;

// The name of a feature ("unseen" for 0, "rock_wall" for 1); empty outside 0 to 210 and
// for numbers that have no name.
std::string feature_name_of(int feature);
// Exact, case-sensitive; 0 for the empty text and for a name not in the table.
int feature_number_of(const std::string& name);
