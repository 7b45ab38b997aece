// Stands in for the spell effects until they land: the spell does nothing.
#include "monsters/monster_spell_effects.h"

void monster_cast_nonbeam(monsters&, bolt&, int) {}
