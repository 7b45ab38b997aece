// Who comes along on a change of level and where the player arrives: the fading ghosts, the
// followers taken into the new level's transit list, the arrival cell for the stair taken,
// and the gates sealed behind a player carrying the Orb.
#pragma once

#include "core/hex_geometry.h"

// On leaving: weak player ghosts next to the player fade; then, when the level entered (the
// player's place already names it) allows followers, every flagged monster linked to the
// player by a chain of flagged monsters goes into its transit list. Live monsters lose the
// follower flag.
void collect_followers();
// No monster of the level keeps the follower flag: nobody follows after a teleport.
void untag_followers();
// The live flagged monster at the cell (not the player's cell) goes into the transit list of
// the player's level, its items and slot cleared; false when there is none.
bool take_follower_at(const coord_def& cell);

// The feature the player arrives on for the stair taken, and whether the cell nearest the
// player's previous cell is wanted (else any such cell).
struct arrival_target {
    int feature;
    bool nearest;
};
arrival_target arrival_target_for(int old_branch, int stair, int level_type);
// The cell is on the map, ground a player stands on (shallow water, floor and above, not lava
// or deep water) and monster-free.
bool arrival_cell_free(const coord_def& cell);
// The free arrival cell nearest the cell by hex distance (a scan of the grid); (-1, -1) none.
coord_def nearest_free_arrival_cell(const coord_def& from);
// Moves the player to the arrival cell for the stair taken; when the search finds none, or a
// wall, to the nearest free cell; throws level_change_failure when the level has none.
void place_player_on_arrival(int old_branch, int stair);
// A restored player inside a wall or off the map moves to the nearest free cell, as an
// arrival does; throws level_change_failure when the level has none.
void keep_player_on_standing_ground();

// While the Orb is carried, outside Pandemonium: every gate to a side realm becomes a stone
// arch and loses its markers.
void seal_gates_for_ascent();
