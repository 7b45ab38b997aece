// Moving a monster to a free floor cell next to a point.
#pragma once

class monsters;

// (0, 0) first draws the point: up to 50 random floor cells more than 10 from (0, 0). Then a
// cell of the radius-1 disc round the point that is floor, 5 or more inside every edge, holds
// no monster and is not the player's, chosen uniformly; false, nothing moved, when none. Draws.
bool move_monster_near(monsters& monster, int x, int y);
