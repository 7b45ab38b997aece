// What the travel cache and the waypoints know of cells of the current level.
#pragma once

#include "travel/waypoints.h"

// The travel cache knows where the staircase or gate at the cell leads.
bool stair_destination_known(int x, int y);
