// The player's body size class, from the species and the running transformation.
#include "player/player_body_size.h"

#include "world/player.h"
#include "names/species.h"
#include "player/transformations.h"

namespace {

// Only nagas and centaurs differ by part: a naga is 3 for parts 1 and 2, a centaur for part 1
// alone, and both are 4 elsewhere.
int species_body_size(int species, int part) {
    switch (species) {
    case SPECIES_HALFLING:
    case SPECIES_KOBOLD:
    case SPECIES_GNOME:
        return 2;
    case SPECIES_NAGA:
        return part == 1 || part == 2 ? 3 : 4;
    case SPECIES_OGRE:
    case SPECIES_TROLL:
    case SPECIES_OGRE_MAGE:
        return 4;
    case SPECIES_CENTAUR:
        return part == 1 ? 3 : 4;
    case SPECIES_SPRIGGAN:
        return 1;
    default:
        return 3;
    }
}

}  // namespace

int player_body_size(int part, bool base) {
    if (!base) {
        // A form with a size of its own applies it to every part. The special value
        // form_keeps_species_size means it has none, and the species decides.
        const int size = transformation_size(you);
        if (size != form_keeps_species_size)
            return size;
    }
    return species_body_size(you.species, part);
}
