/*
 * Owns the shared distance grid and registers its reset, so that a global reset clears it to 0.
 */
#include "world/travel_distance.h"

#include "core/global_resets.h"

FixedArray<int, hex_array_size, hex_array_size> travel_point_distance;

void reset_travel_point_distance() { travel_point_distance.init(0); }

static const global_reset_registration reset_travel_point_distance_registration(
    300, reset_travel_point_distance, {"travel_point_distance"});
