// Which species belong to the draconian, elven, dwarven and ogre genera.
#pragma once

// True when the species is of the genus (GENPC_DRACONIAN and the others of species.h);
// SPECIES_UNKNOWN (100) stands for the player's own.
bool species_in_genus(int genus, int species);
