// The record of the level the player is on, and its one instance.
#pragma once

#include "world/cloud.h"
#include "core/fixed_array.h"
#include "core/hex_geometry.h"
#include "world/item_record.h"
#include "world/shop_record.h"
#include "names/dungeon_feature.h"
#include "world/map_markers.h"
#include "world/monster.h"
#include "world/map_memory.h"

constexpr int MAX_ITEMS = 500;
constexpr int MAX_MONSTERS = 200;
constexpr int MAX_TRAPS = 100;
constexpr int NUM_PANDEMONIUM_MONSTERS = 20;
// The window of what is seen around the player; index = offset + 9.
constexpr int view_window_size = 19;

// Marks a free trap slot.
constexpr int TRAP_NONE = 100;

// One slot of the level's trap table; a plain record, left as it is when built.
struct trap_record {
    unsigned char x;
    unsigned char y;
    int type;
};

// Monsters and floor items are slots of the fixed arrays here, named everywhere by their index.
// Members are built and copied in this order and destroyed in the reverse order. Building
// leaves the plain members as they are (zero for the global); a copy copies every member,
// the items, monsters and markers through their own copies.
struct level_state {
    unsigned char rock_colour;
    unsigned char floor_colour;
    FixedArray1D<item_record, MAX_ITEMS> items;
    FixedArray1D<monsters, MAX_MONSTERS> mons;
    FixedArray<dungeon_feature_type, hex_array_size, hex_array_size> feature_grid;
    FixedArray<unsigned char, hex_array_size, hex_array_size> monster_grid;  // NO_MONSTER none
    FixedArray<int, hex_array_size, hex_array_size> item_grid;               // NO_ITEM none
    FixedArray<unsigned char, hex_array_size, hex_array_size> cloud_grid;    // NO_CLOUD none
    // A level map's colour for the cell; 0 the feature's own.
    FixedArray<unsigned short, hex_array_size, hex_array_size> colour_grid;
    FixedArray<map_memory_cell, hex_array_size, hex_array_size> map_memory;
    // Rebuilt by the view every turn.
    FixedArray<unsigned int, view_window_size, view_window_size> view_objects;
    FixedArray<unsigned short, view_window_size, view_window_size> view_colours;
    FixedArray1D<cloud_record, MAX_CLOUDS> cloud_table;
    unsigned char cloud_count;
    FixedArray1D<shop_record, MAX_SHOPS> shops;
    FixedArray1D<trap_record, MAX_TRAPS> traps;
    // Entries 8 and 9 also give a Pandemonium level's floor and rock colours.
    FixedArray1D<int, NUM_PANDEMONIUM_MONSTERS> pandemonium_monsters;
    map_markers markers;
    // The player's elapsed time when the level was last saved; 0 for a level never left.
    double last_visit_time;
    int turns_on_level;

    // One more world turn on this level, stopping at the int maximum.
    void increment_turns_on_level();
};

// The level the player is on; nothing of an earlier level stays in memory.
extern level_state current_level;
// Back to the zeroed level of the start: no monster, item, feature or memory.
void reset_current_level();

// The remembered glyph at storage cell (x, y) of current_level; the caller passes a cell
// of the 112 by 112 grid.
unsigned int remembered_glyph(int x, int y);
