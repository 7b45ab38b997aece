// The player as a hill orc follower of Beogh, pious enough for an orc to be offered to him.
#pragma once

#include "names/god_names.h"
#include "names/species.h"
#include "world/player.h"

inline void become_beogh_follower(int piety, int experience_level) {
    you.species = SPECIES_HILL_ORC;
    you.religion = GOD_BEOGH;
    you.worshipped[GOD_BEOGH] = 1;
    you.piety = static_cast<unsigned char>(piety);
    you.experience_level = experience_level;
}
