// The player walking into an ally: the two change places.
#pragma once

class monsters;

// The monster goes to the player's cell (or, when it cannot stand there, a random free cell
// next to the player it can stand on); the caller then moves the player. False, nothing
// moved, for an ally held in a net, a refused step onto danger, or no cell for it.
bool swap_with_monster(monsters& monster);
