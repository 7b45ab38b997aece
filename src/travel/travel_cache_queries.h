// What the travel cache and the waypoints know of cells of the current level.
#pragma once

// The travel cache knows where the staircase or gate at the cell leads.
bool stair_destination_known(int x, int y);
// The waypoint digit at the cell on an ordinary level; 0 none.
int waypoint_at(int x, int y);
