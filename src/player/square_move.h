// Every change of the player's cell: the questions before a dangerous step, water, lava and
// traps on arrival.
#pragma once

// Moves the player to (x, y). stepped: a voluntary step (false when displaced); allow_shift
// lets a fall move the player to a safe neighbour; force skips the questions. False when the
// move did not happen (declined, or a hidden trap was noticed first).
bool move_player_to_square(int x, int y, bool stepped, bool allow_shift, bool force);

// Puts the player on the cell and tells the level's listeners that the player moved.
void player_set_square_xy(int x, int y);
