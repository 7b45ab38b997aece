// Stands in for the spell bolts until they land: the bolt is left as it is.
#include "monsters/monster_spell_bolt.h"

void select_monster_spell_bolt(monsters&, bolt&, int) {}
