// The start of a new game: no monster waits in sight of the new character.
#pragma once

// Every monster in view within radius 8 of the player (not on the player's cell, not an
// inanimate type) is dismissed: it leaves nothing behind.
void clear_start_surroundings();
