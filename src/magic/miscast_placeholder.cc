/*
 * Reduces school bits to the lowest one set: 12 gives 4.
 */
#include "magic/miscast.h"

#include "magic/spell_schools.h"

void miscast_effect(int, int, int, int, const std::string&) {}
int miscast_school_for_spell(int bits) { return bits == 0 ? static_cast<int>(SCHOOL_RANDOM) : bits & -bits; }
