// Magical contamination of the player: its level and the changes to it.
#pragma once

// The level of a stored contamination value: 0 up to 5, 1 to 15, 2 to 25, 3 to 40, 4 to 60,
// then value / 20 + 2.
int contamination_level(int value);

// The stored value moves by change, kept within 0 to 250; the new level. With describe the
// new state is told (nothing at level 0); without, only a change of level is told.
int contaminate_player(int change, bool describe);
