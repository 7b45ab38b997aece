/*
 * An empty select_monster_spell_bolt that leaves both monster and bolt untouched.
 */
#include "monsters/monster_spell_bolt.h"

void select_monster_spell_bolt(monsters&, bolt&, int) {}
