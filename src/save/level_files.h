// The levels entered this game and the names of their level files.
#pragma once

#include <string>

#include "core/fixed_array.h"

constexpr int MAX_LEVEL_DEPTH = 50;
constexpr int NUM_LEVEL_BRANCHES = 23;

// Per absolute depth (0-49) and branch: the level was entered in this game.
extern FixedArray<bool, MAX_LEVEL_DEPTH, NUM_LEVEL_BRANCHES> levels_seen;
void reset_levels_seen();

// "lab", "abs", "pan", "ptl" for level types 1-4; for any other type the depth within the
// branch (from 1) in two digits and 'a' + the branch number: absolute depth 0 of the
// Dungeon is "01a".
std::string level_file_extension(int absolute_depth, int branch, int level_type);
// The level file of the character's level in the save directory, with the extension above.
// The name passes the file-name filter.
std::string make_level_filename(const std::string& name, int absolute_depth, int branch, int level_type);
