// Which terrain features a travel route may cross, and what crossing them costs.
#pragma once

#include <string>

// Entries of the terrain table.
constexpr unsigned char TRAVEL_IMPASSABLE = 0;
constexpr unsigned char TRAVEL_TRAVERSABLE = 1;
// Forbidden by the player: stays so until the table is put back to its defaults.
constexpr unsigned char TRAVEL_FORBIDDEN = 255;

// Indexed by dungeon feature.
extern unsigned char travel_terrain_table[256];

// The default table; undoes what "travel_avoid_terrain" forbade.
void init_travel_terrain_table();

// Stores the value unless the entry is forbidden.
void set_terrain_passability(int feature, unsigned char value);

// "deep water" or else "shallow water" anywhere in the text forbids that feature;
// returns the feature or -1.
int forbid_terrain_by_name(const std::string& text);

bool feature_is_traversable(int feature);

// 2 for shallow water and closed doors, 3 for traps, 1 otherwise. Inline: the travel search
// asks it of every square it expands.
constexpr int feature_travel_cost(int feature) {
    if (feature == 65 || feature == 3)
        return 2;
    return feature >= 75 && feature <= 77 ? 3 : 1;
}

// What lets the player cross deep water, lava and mechanical traps.
struct travel_movement {
    bool can_enter_deep_water = false;
    bool levitates_permanently = false;
};

// Deep water, lava and mechanical traps passable or not by the movement; forbidden entries
// stay. The default record is the case without special movement; travel's refresh_travel_terrain
// (for_player) fills it from the player.
void refresh_travel_terrain(const travel_movement& movement);
