// The end of the leap out of the shadows: the flight through the air to the chosen cell.
#pragma once

// Flies toward (x, y) along a clear line, as far as the player's reach allows, stopping
// short ("Oof!") at a wall, a monster or the map's edge.
void finish_leap(int x, int y);
