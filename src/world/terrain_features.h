// Tests on terrain feature numbers: walls, stairs, gates, traps, water and the like.
#pragma once

bool feature_is_wall(int feature);
bool feature_is_stone_stair(int feature);
bool feature_is_escape_hatch(int feature);
bool feature_is_gate(int feature);
bool feature_is_portal(int feature);
// Inline: the line of sight asks it of every cell it reads.
inline bool feature_is_opaque(int feature) { return feature <= 10 && feature != 7; }
// Walls, doors and statues.
bool feature_is_solid(int feature);
// The found traps; an undiscovered trap (78) is not one.
bool feature_is_trap(int feature);
// The found traps and the undiscovered one (75 to 78): the features a trap lies under. Inline:
// every monster's step asks it.
inline bool feature_may_hide_trap(int feature) { return feature >= 75 && feature <= 78; }
bool feature_is_water(int feature);
bool feature_is_watery(int feature);
bool feature_is_lava_or_deep_water(int feature);
bool feature_is_branch_entrance(int feature);
bool feature_is_notable(int feature);

// cmd_go_upstairs (1029), cmd_go_downstairs (1030) or 1000 when the feature leads nowhere.
int feature_stair_direction(int feature);

// God 1-14 of an altar, else 0.
int feature_altar_god(int feature);
// Altar of god 1-14, else floor (67).
int altar_for_god(int god);

struct coord_def;
// feature_is_solid of the cell's feature.
bool grid_is_solid(const coord_def& cell);
bool grid_is_solid_xy(int x, int y);

// What the player hears when items fall into the feature.
const char* splash_sound(int feature);
