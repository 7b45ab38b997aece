// The floor colour of a bazaar portal level.
#pragma once

// Blue, red, light blue, magenta or green (1, 4, 9, 5, 2) by n mod 5; a negative n counts
// down from the end.
int bazaar_floor_colour(int n);
