#include "travel/travel_cache_queries.h"

// TODO: the travel cache's stair records and the waypoints come with travel; until then no
// destination is known and no waypoint is set.
bool stair_destination_known(int, int) { return false; }

int waypoint_at(int, int) { return 0; }
