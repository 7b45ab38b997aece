// Item clusters and monster-filled rooms inside boxes and regions of a level being built.
#pragma once

#include "core/hex_region.h"

// Monsters of a themed room: asleep, no target, on exactly the cell. The slot or -1.
int place_sleeping_monster(int type, int x, int y);

// False, placing nothing, for a region of 40 cells' area or more; otherwise each floor cell
// gets, unless a coin flip says no, a random item of item level random2(2 level).
bool scatter_items_region(const hex_region& region, int level);

// Undead on every floor and special-floor cell of the inclusive box.
void fill_crypt_room(int x1, int y1, int x2, int y2);

// One row of a weighted monster table; weight 0 ends the table.
struct weighted_monster {
    int type;
    int weight;
};
// At most this many rows of a table are read.
constexpr int populate_box_rows = 10;
// The centre type (250 none) at (cx, cy), then each cell of the inclusive box without a
// monster gets a table entry with chance total / (total 100 / density).
void populate_box(int x1, int y1, int x2, int y2, const weighted_monster* table, int rows,
                  int density, int centre_type, int cx, int cy);
// Oozes and jellies at density 90, their weights by level.
void fill_slime_pit(int level, int x1, int y1, int x2, int y2);
