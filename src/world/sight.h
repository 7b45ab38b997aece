// Which cells the player sees, answered from the sight window of the last line-of-sight pass.
#pragma once

#include "core/hex_geometry.h"

class monsters;

// The sight radius: cells farther from the player are never seen.
constexpr int sight_window_radius = 8;

// The viewer's own cell, or a cell within 8 whose sight-window entry is set.
bool see_grid(int x, int y, const hex_pos& viewer);
// The same from the player's cell.
bool see_grid(int x, int y);
bool see_grid(const coord_def& cell);
// The player currently sees the storage cell.
bool cell_in_view(int x, int y);

// The monster is in view of its foe: never for NO_MONSTER; for the player (FOE_PLAYER) both
// storage offsets at most 8 and the monster's cell in the sight window; for a monster slot
// in use both offsets at most 8, without a sight test. False for any other index.
bool monster_near_foe(const monsters& monster, int foe, const hex_pos& player);
bool monster_near_foe(const monsters& monster, int foe);
