// Magic mapping: the level round the player revealed in the remembered map.
#pragma once

// Unless forced, fails in the Abyss and, except for a Minotaur, in a labyrinth ("You feel
// momentarily disoriented."). Else "You feel aware of your surroundings." and the cells
// within the radius (above 50 cut to 50 unless 1000, 4 or less raised to 5) are mapped, each
// kept with proportion percent, fewer toward the rim. Radius 1000 in wizard mode maps all
// exactly and marks it seen. Messages are left out when suppressed.
bool map_surroundings(int radius, int proportion, bool suppress_message, bool force);
