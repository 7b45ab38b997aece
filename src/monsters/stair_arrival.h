// Monsters coming up or down a staircase next to the player's view, shoving the player off
// the stairs when they arrive on the player's own.
#pragma once

#include "core/hex_geometry.h"
#include "core/place.h"

class monsters;

// Display classes of the features monsters arrive by.
constexpr int display_stairs_down = 7;
constexpr int display_stairs_up = 8;
constexpr int display_gateway = 10;

// The first staircase, gate or branch stair within radius of the cell: 0 none, 1 found, 2 it
// is under the player. display_class and beyond (the level it leads to: the branch it enters,
// the parent of the branch it leaves, else this level) are set when one is found.
int stair_next_to(const coord_def& cell, int radius, int& display_class, level_id& beyond);

// A cell next to a staircase for a monster arriving by it.
struct stair_arrival {
    coord_def cell{-1, -1};
    int display_class = 0;
    bool onto_player = false;
    level_id beyond;
};

// Up to 320 draws of a free cell next to a staircase whose far side is not the Temple; false
// when none was found. area_mask is the level builder's (0 none).
bool find_stair_arrival(stair_arrival& arrival, unsigned area_mask);
// The monster that took the player's staircase moves the player to the arrival cell.
void shove_player_off_stairs(const stair_arrival& arrival);
// "%s comes up the stairs." and its kin when the monster's cell is in view, or "... shoves you
// out of the stairwell!"; an unseen monster that shoved nobody says nothing.
void announce_stair_arrival(const monsters& monster, const stair_arrival& arrival);
