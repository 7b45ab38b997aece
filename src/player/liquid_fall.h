// The player's fall into deep water or lava, and the scramble out of it.
#pragma once

// The player has fallen into the feature on the own cell; (x, y) is the cell to climb out
// to. True when the player got out; false when nothing happened or the player died.
bool fall_into_liquid(int x, int y, bool allow_shift, int feature);
// Not in statue form and carrying less than half the capacity plus a random share of the
// other half; draws once.
bool can_scramble_out();
