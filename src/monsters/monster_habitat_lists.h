// Random monster types by the terrain of a cell: one list of suitable types per habitat.
#pragma once

#include <array>
#include <vector>

constexpr int NUM_HABITAT_LISTS = 4;

// The types that may stand on floor, shallow water, deep water and lava, filled on first use.
struct monster_habitat_lists {
    std::array<std::vector<int>, NUM_HABITAT_LISTS> lists;
    bool filled = false;
};

extern monster_habitat_lists monsters_by_habitat;
// Empties the lists; the next request fills them again.
void reset_monster_habitat_lists();

// List 1 shallow water (65), 2 deep water (62), 3 lava (61), any other floor (67).
int habitat_list_feature(int list);
// Lava 3, deep water 2, shallow water 1, anything else 0.
int habitat_list_index(int feature);
void build_monster_habitat_lists();
// A uniform pick from the feature's list; 250 when it is empty.
int random_monster_by_habitat(int feature);
// By the feature of the cell (x, y); 250 for a cell outside the level.
int random_monster_for_square(int x, int y);
