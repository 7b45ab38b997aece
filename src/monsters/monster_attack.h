// The attacks a monster makes: its type's, a ghost's one, and the weakened ones of zombies.
#pragma once

#include "world/monster_species.h"

class monsters;

// Attack n (outside 0-3, and every attack of a hydra, counts as 0). A random flavour is drawn
// at each call.
monster_attack_record get_monster_attack(const monsters& monster, int n);
