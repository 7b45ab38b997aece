// Putting a monster on a free cell: next to the player or anywhere on the level.
#pragma once

class monsters;

// Near the player first when asked, else (or when that fails) at random; on success the
// monster's index is written into the monster grid at its new cell.
bool place_monster_somewhere(monsters& monster, bool near_player);
// Up to 601 draws of a floor cell without a monster, both coordinates 6 to 105; the position is
// set at every draw, so after a failure it holds the last cell drawn.
bool place_monster_at_random(monsters& monster);
// The first of the rings of radius 1 to 6 around the player holding a free cell (inside the map,
// not the player's, no monster, feature above 66) gives a uniformly chosen one of its cells.
bool place_monster_near_player(monsters& monster);
