// The terrain feature of a cell, numbered 0 to 210 as the level-design feature names.
#pragma once

// Any value 0 to 210 is a feature (0 unseen, 1 rock_wall, ...).
// TODO: the 211 named features and the name table that the level-design library reads.
enum dungeon_feature_type : int {};
