// The terrain feature of a cell, numbered 0 to 210 as the level-design feature names.
#pragma once

// Any value 0 to 210 is a feature (0 unseen, 1 rock_wall, ...).
// Their level-design names: names/feature_names.h.
enum dungeon_feature_type : int {};
