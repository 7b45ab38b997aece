// Jumping the targeting cursor to the next monster, item pile or notable feature: one fixed
// spiral of the 217 cells within distance 8 of the player.
#pragma once

#include "core/hex_geometry.h"

using target_matcher = bool (*)(int x, int y, int data);

// Walks the spiral from the cell after from (step +1 outward counter-clockwise, -1 back),
// skipping cells off the view window or at the array's edge, to the first cell the matcher
// accepts; true and result filled then. Past ring 8 (or the centre going back) the walk
// wraps only with wrap. Never tests from itself; fails after one full turn.
bool find_next_target_cell(const hex_pos& from, coord_def& result, int step, target_matcher matcher, int data,
                           bool wrap);

// Items lie there, and the player sees the cell (or, with target_oos, remembers a stash there).
bool cell_has_items_to_target(int x, int y, int data);
// The player sees or (with target_oos) remembers the cell, and the level map finds it by key.
bool cell_has_feature_to_target(int x, int y, int key);
// Restriction 0 any, 1 enemies (no plants without target_zero_exp), 2 friends; 0 and 2 also
// take the player's own cell.
bool cell_has_monster_to_target(int x, int y, int restriction);
