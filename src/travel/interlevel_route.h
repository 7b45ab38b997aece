// The route search of interlevel travel: which staircase of the current level leads to the
// target by the shortest estimated total, through the travel cache's records.
#pragma once

#include "travel/travel_target.h"

// A route passes through at most this many levels; deeper searches are cut.
constexpr int max_route_levels = 64;
// More calls than this in one search mean a fault in the records, and the search stops.
constexpr int max_route_calls = 100000;

// Copies the target level's stairs into target_stair_distances, each with its flood distance
// from the target square on the current level (-1 unreachable, or all -1 without a square).
void populate_target_stair_distances(const travel_target& target);
// The same for a target on another level, from its level file's map; the current level is
// put back afterwards. False when the file is missing or damaged or the level has no stairs.
bool load_target_stair_distances(const travel_target& target);
// The next square (a staircase or the target square) becomes the run's destination; false,
// with "Sorry, I don't know how to get there." when verbose, when no route is known.
bool find_travel_square(const travel_target& target, bool verbose);
