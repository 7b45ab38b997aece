/*
 * Adds straight to the stored penance and clears the religion, announcing nothing.
 */
#include "religion/penance.h"

#include "world/player.h"

void add_penance(int god, int amount) { you.penance[god] = static_cast<unsigned char>(you.penance[god] + amount); }
void excommunicate() { you.religion = 0; }
