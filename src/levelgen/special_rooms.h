// The special room an ordinary level may get: orcs, kobolds, treasure, a beehive, a slime pit or a crypt.
#pragma once

#include "levelgen/builder_state.h"

// The room's type by level number: 0 orcs, 1 kobolds, 2 treasure, 3 beehive, 4 slime pit, 5 crypt.
int draw_special_room_type(int level_number);

// A box of special floor and wall at a random spot; room receives its interior, created and
// not yet hooked up, and the interior gets the contents of the drawn type.
void special_room_builder(int level_number, special_room& room);

// Honeycomb and royal jelly on about half the interior, killer bees and larvae round a queen.
void beehive_room(special_room& room);
