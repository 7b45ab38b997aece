/*
 * Keeps one byte per dungeon feature that tells whether a travel route may cross it.
 * init_travel_terrain_table writes the defaults, refresh_travel_terrain adjusts the entries that
 * depend on movement, and forbid_terrain_by_name sets a mark that set_terrain_passability will not
 * overwrite. Forbidding therefore has to follow the initialisation, which wipes it, while
 * refreshes can be repeated freely.
 */
#include "names/travel_terrain.h"

#include <cstring>

namespace {

constexpr int closed_door = 3;
constexpr int deep_water = 62;
constexpr int shallow_water = 65;
constexpr int floor_feature = 67;
constexpr int floor_special = 68;
constexpr int enter_hell = 71;
constexpr int open_door = 72;
constexpr int lava = 61;
constexpr int first_trap = 75;
constexpr int undiscovered_trap = 78;

// Both ends are included. It writes without a bounds check, so the range must stay within 0 to
// 255.
void mark_range(int first, int last) {
    for (int f = first; f <= last; ++f)
        travel_terrain_table[f] = TRAVEL_TRAVERSABLE;
}

}  // namespace

// Constant-initialised, so the options' defaults may fill it before main.
unsigned char travel_terrain_table[256] = {};

void init_travel_terrain_table() {
    std::memset(travel_terrain_table, TRAVEL_IMPASSABLE, sizeof travel_terrain_table);
    // Deep water, lava and first_trap are left out and stay impassable until a refresh opens them.
    for (int f : {closed_door, shallow_water, floor_feature, floor_special, enter_hell, open_door,
                  undiscovered_trap})
        travel_terrain_table[f] = TRAVEL_TRAVERSABLE;
    mark_range(80, 89);    // shop and labyrinth entrances, staircases and hatches
    mark_range(92, 101);   // Hell gateways, Abyss gates, arches, Pandemonium gates
    mark_range(110, 123);  // branch entrances
    mark_range(130, 143);  // branch exits
    mark_range(160, 161);  // portal gates
    mark_range(180, 193);  // altars
    mark_range(200, 210);  // fountains
}

void set_terrain_passability(int feature, unsigned char value) {
    // The range tests come first so that the table is not read outside its 256 entries.
    if (feature < 0 || feature > 255 || travel_terrain_table[feature] == TRAVEL_FORBIDDEN)
        return;
    travel_terrain_table[feature] = value;
}

int forbid_terrain_by_name(const std::string& text) {
    int feature = -1;
    if (text.find("deep water") != std::string::npos)
        feature = deep_water;
    else if (text.find("shallow water") != std::string::npos)
        feature = shallow_water;
    if (feature != -1)
        travel_terrain_table[feature] = TRAVEL_FORBIDDEN;
    return feature;
}

bool feature_is_traversable(int feature) {
    return feature >= 0 && feature < 256 && travel_terrain_table[feature] == TRAVEL_TRAVERSABLE;
}


void refresh_travel_terrain(const travel_movement& movement) {
    const bool flies = movement.levitates_permanently;
    const auto passable = [](bool yes) { return yes ? TRAVEL_TRAVERSABLE : TRAVEL_IMPASSABLE; };
    // Both outcomes are written each time, so an ability that has ended closes its entry at the
    // next refresh.
    set_terrain_passability(deep_water, passable(movement.can_enter_deep_water || flies));
    set_terrain_passability(lava, passable(flies));
    set_terrain_passability(first_trap, passable(flies));
}
