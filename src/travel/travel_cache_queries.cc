/*
 * Passes the cell on to the travel cache's lookup for current-level stairs.
 */
#include "travel/travel_cache_queries.h"

#include "travel/travel_cache.h"

bool stair_destination_known(int x, int y) { return current_stair_is_known(coord_def(x, y)); }
