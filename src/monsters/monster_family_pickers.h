// Random monsters of a family rather than of a place: demons, dragons, and the hunters of the
// way back up with the Orb.
#pragma once

// Class 0 lesser, 1 common, 2 greater; 0 (giant ant) for any other class. One draw.
int random_demon_type(int demon_class);
// Class 0 drakes, 1 coloured draconians, 2 dragons; 250 for any other class. One draw.
int random_dragon_type(int dragon_class);
// The mix that hunts a player carrying the Orb upward.
int random_ascent_monster_type();
