// Which cells the player sees, answered from the sight window of the last line-of-sight pass.
#pragma once

#include "core/hex_geometry.h"

// The sight radius: cells farther from the player are never seen.
constexpr int sight_window_radius = 8;

// The viewer's own cell, or a cell within 8 whose sight-window entry is set.
bool see_grid(int x, int y, const hex_pos& viewer);
// The same from the player's cell.
bool see_grid(int x, int y);
bool see_grid(const coord_def& cell);
// The player currently sees the storage cell.
bool cell_in_view(int x, int y);
