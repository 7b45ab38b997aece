/*
 * Sorts terrain features by comparing their numbers with literal values and inclusive ranges,
 * without any table. The cell tests look the feature up in the current level and pass it to the
 * same number tests. A renumbered feature has to be changed in each test that names it.
 */
#include "world/terrain_features.h"

#include "world/level_state.h"

namespace {

constexpr int cmd_go_upstairs = 1029;
constexpr int cmd_go_downstairs = 1030;
constexpr int cmd_no_command = 1000;

constexpr int first_altar = 180;
constexpr int last_altar = 193;

bool in_range(int feature, int first, int last) { return feature >= first && feature <= last; }

}  // namespace

bool feature_is_wall(int feature) {
    switch (feature) {
    case 1: case 2: case 4: case 6: case 8: case 9: return true;
    default: return false;
    }
}

bool feature_is_stone_stair(int feature) {
    return in_range(feature, 82, 84) || in_range(feature, 86, 88);
}

bool feature_is_escape_hatch(int feature) { return feature == 85 || feature == 89; }

bool feature_is_gate(int feature) {
    switch (feature) {
    case 71: case 81: case 96: case 99: case 160: return true;
    default: return false;
    }
}

bool feature_is_portal(int feature) { return feature == 160 || feature == 161; }

// One bound with no lower limit, so 0 and negative numbers count as solid too.
bool feature_is_solid(int feature) { return feature < 31; }

bool feature_is_trap(int feature) { return in_range(feature, 75, 77); }

bool feature_is_water(int feature) { return feature == 65 || feature == 62; }

bool feature_is_watery(int feature) { return feature_is_water(feature) || feature == 200; }

bool feature_is_lava_or_deep_water(int feature) { return feature == 61 || feature == 62; }

bool feature_is_branch_entrance(int feature) {
    return in_range(feature, 92, 95) || in_range(feature, 110, 126);
}

// Altars lead nowhere, so the direction test misses them and they are added by range.
bool feature_is_notable(int feature) {
    return feature_stair_direction(feature) != cmd_no_command
           || in_range(feature, first_altar, last_altar);
}

// The up and down sets do not overlap. The two escape hatches fall on different sides: 85 goes
// down with 82 to 84, 89 goes up with 86 to 88.
int feature_stair_direction(int feature) {
    if (feature == 70 || feature == 80 || in_range(feature, 86, 89) || in_range(feature, 130, 146)
        || feature == 161)
        return cmd_go_upstairs;
    if (feature == 71 || in_range(feature, 81, 85) || in_range(feature, 92, 97)
        || in_range(feature, 99, 101) || in_range(feature, 110, 126) || feature == 160)
        return cmd_go_downstairs;
    return cmd_no_command;
}

// Altar 180 gives god 1 and altar 193 gives god 14; altar_for_god reverses this.
int feature_altar_god(int feature) {
    return in_range(feature, first_altar, last_altar) ? feature - (first_altar - 1) : 0;
}

int altar_for_god(int god) { return in_range(god, 1, 14) ? first_altar - 1 + god : 67; }

bool grid_is_solid(const coord_def& cell) {
    return feature_is_solid(current_level.feature_grid(cell));
}

bool grid_is_solid_xy(int x, int y) { return grid_is_solid(coord_def(x, y)); }

const char* splash_sound(int feature) {
    switch (feature) {
    case 62: return "You hear a splash.";
    case 61: return "You hear a sizzling splash.";
    default: return "You hear a crunching noise.";
    }
}
