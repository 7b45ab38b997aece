// The ten numbered waypoints of interlevel travel: setting, listing and deleting them, and
// the grid of their digits on the current level.
#pragma once

#include "core/place.h"

// The character '0' + i of the first waypoint i at the place; 0 none.
char waypoint_digit_at(const level_pos& where);
int waypoint_count();
// Refills the current level's grid of digits (the lower digit where two share a square).
void rebuild_waypoint_grid();
// The waypoint digit at the cell on an ordinary level; 0 elsewhere.
int waypoint_at(int x, int y);
// "(%d) %-8s" per set waypoint, five to a line.
void list_waypoints();
// The Ctrl-W dialogue for the cell, (-1, -1) the player's: a digit sets that waypoint there,
// "d" deletes when waypoints exist, anything else does nothing.
void waypoint_command(int x, int y);
// Deletes one waypoint per digit until none is left; '*' deletes all; other keys stop.
void delete_waypoints();
