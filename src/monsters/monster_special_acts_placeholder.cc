// Stands in for the special acts until they land: none of them happens.
#include "monsters/monster_special_acts.h"

bool goad_nearby(monsters&) { return false; }
bool battle_cry(monsters&) { return false; }
bool statue_mind_attack(monsters&) { return false; }
bool gaze(monsters&) { return false; }
