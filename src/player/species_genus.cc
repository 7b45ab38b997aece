/*
 * Answers genus questions by range and equality tests on the species number, after replacing the
 * unknown species with the player's own. A genus without a case here has no members.
 */
#include "player/species_genus.h"

#include "world/player.h"
#include "names/species.h"

bool species_in_genus(int genus, int species) {
    if (species == SPECIES_UNKNOWN)
        species = you.species;
    switch (genus) {
    case GENPC_DRACONIAN:
        return species >= SPECIES_RED_DRACONIAN && species <= SPECIES_DRACONIAN_27;
    case GENPC_ELVEN:
        return (species >= SPECIES_HIGH_ELF && species <= SPECIES_SLUDGE_ELF) || species == SPECIES_37;
    case GENPC_DWARVEN:
        return species == SPECIES_MOUNTAIN_DWARF;
    case GENPC_OGRE:
        return species == SPECIES_OGRE || species == SPECIES_OGRE_MAGE;
    default:
        return false;
    }
}
