// Searching the cells around the player for secret doors and hidden traps.
#pragma once

// The search radius for a Traps & Doors skill: (skill + 1) / 2, at least 1, 5 above 10.
int search_radius(int skill);
// Each seen cell of the disc rolls on its own; a cell at distance d (1 for the player's own
// cell) is found when random2(17) <= skill / (2d - 1). Draws.
void search_nearby();
