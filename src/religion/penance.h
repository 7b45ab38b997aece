// The penance the gods hold against the player, and the loss of the player's religion.
#pragma once

// Adds to the god's penance, capped at 200; the first penance is noted.
void add_penance(int god, int amount);
// Works the god's penance off; paid in full, the god is mollified.
void reduce_penance(int god, int amount);
// The player loses the religion: piety 0, no god, and the old god's penance for deserting.
void excommunicate();
