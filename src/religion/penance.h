// The penance the gods hold against the player, and the loss of the player's religion.
#pragma once

// Adds to the god's penance, saturating at 200 (a negative amount never lowers it); the first
// penance is noted. Numbers outside the gods change nothing.
void add_penance(int god, int amount);
void add_penance_current_god(int amount);
// Works the god's penance off; an amount of at least the penance mollifies the god. Nothing
// when the god is owed nothing.
void reduce_penance(int god, int amount);
void reduce_penance_current_god(int amount);
// The player loses the religion: piety 0, no god, and the old god answers the desertion with
// its penance, and for some gods wild magic, banishment, deserting followers or retribution.
void excommunicate();
