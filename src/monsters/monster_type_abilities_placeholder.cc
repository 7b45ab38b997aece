// Stands in for the kinds' abilities until they land: no kind has one.
#include "monsters/monster_type_abilities.h"

bool monster_type_ability(monsters&, bolt&) { return false; }
void monster_special_turn(monsters&) {}
