// The travel path search's grid of distances, which other breadth-first searches borrow.
#pragma once

#include "core/fixed_array.h"
#include "core/hex_geometry.h"

// Markers of the grid besides the flood distances.
constexpr int TRAVEL_EXCLUDED = -20099;        // the centre of an exclusion
constexpr int TRAVEL_EXCLUSION_ZONE = -20100;  // inside an exclusion zone

// 0 unvisited; after a travel search the distance from its origin. Every user clears it before use.
extern FixedArray<int, hex_array_size, hex_array_size> travel_point_distance;
// Every cell unvisited.
void reset_travel_point_distance();
