/*
 * Holds the shared distance grid, where 0 marks an unreached cell.
 */
#include "travel/travel_distance.h"

FixedArray<int, hex_array_size, hex_array_size> travel_point_distance;

void reset_travel_point_distance() { travel_point_distance.init(0); }
