// The whole current level as text, one glyph per cell, connection checks over it and a rock-level fixture, for the layout tests.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "global_reset.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "world/monster.h"
#include "world/terrain_features.h"
#include "world/travel_distance.h"

// Walls, doors and liquids as in the fixtures; stairs by number so pairs can be told apart.
inline char render_glyph(int feature) {
    switch (feature) {
    case 1: return '#';
    case 2: return 'x';
    case 3: return '+';
    case 4: return 'm';
    case 61: return 'L';
    case 62: return '~';
    case 65: return 'w';
    case 67: return '.';
    case 82: return '1';
    case 83: return '2';
    case 84: return '3';
    case 85: return 'H';
    case 86: return '7';
    case 87: return '8';
    case 88: return '9';
    case 89: return 'h';
    case 96: return '0';
    default: return '?';
    }
}

// 112 rows, each row shifted by half a cell per row so that the hexagon looks like one.
inline std::string render_level() {
    std::string text;
    for (int y = 0; y < hex_array_size; ++y) {
        text += std::string(y % 2 == 0 ? "" : " ");
        for (int x = 0; x < hex_array_size; ++x) {
            text += render_glyph(current_level.feature_grid[x][y]);
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

// The first cell holding the feature, (0, 0) when none.
inline coord_def find_cell(int feature) {
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (current_level.feature_grid[x][y] == feature)
                return coord_def(x, y);
    return coord_def();
}

// to is reached from from through doors and cells that are not solid (floor, water, stairs).
inline bool cells_connected(const coord_def& from, const coord_def& to) {
    reset_travel_point_distance();
    hex_flood_fill(hex_pos(from), 1, ignore_cell(), [](const hex_pos& p) {
        const int f = current_level.feature_grid(p);
        return !feature_is_solid(f) || f == 3;
    });
    const bool reached = travel_point_distance(to) == 1;
    reset_travel_point_distance();
    return reached;
}

// Rock with no monsters, items or markers and a clean builder state: a level about to be built.
inline void clear_level_for_building() {
    reset_builder_state();
    level_veto = false;
    current_level.feature_grid.init(dungeon_feature_type{1});
    current_level.monster_grid.init(NO_MONSTER);
    current_level.item_grid.init(NO_ITEM);
    current_level.markers.clear();
    for (monsters& m : current_level.mons)
        m = monsters();
    for (item_record& item : current_level.items)
        item.reset();
}

// A test that builds whole levels: fresh_level() gives rock with no monsters, items or markers
// and a clean builder state; the globals are put back after it.
class fresh_level_test : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        fresh_level();
    }
    static void fresh_level() { clear_level_for_building(); }
};

// A test on a level of solid rock, with the globals put back after it.
class rock_level : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{1});
    }
    static int at(const hex_pos& p) { return current_level.feature_grid(p); }
    static void set(const hex_pos& p, int f) { current_level.feature_grid(p) = dungeon_feature_type{f}; }
};
