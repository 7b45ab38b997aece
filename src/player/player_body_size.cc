// The player's body size class, from the species and the running transformation.
#include "player/player_body_size.h"

#include <array>

#include "world/player.h"
#include "names/species.h"

namespace {

// A form that leaves the species' size.
constexpr int species_size = 9;

// TODO: ask transformation_size once the transformations are built; these are their sizes,
// forms 0 (none) to 9.
constexpr auto form_sizes = std::to_array<int>({
    species_size, 0, species_size, species_size, 4, 7, species_size, 7, 3, 0,
});
static_assert(form_sizes.size() == 10);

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
        const int form = you.attribute[ATTR_TRANSFORMATION];
        if (form >= 0 && form < static_cast<int>(form_sizes.size()) && form_sizes[form] != species_size)
            return form_sizes[form];
    }
    return species_body_size(you.species, part);
}
