/*
 * Answers every request for a target as cancelled, leaving the target and beam untouched.
 */
#include "magic/spell_targeting.h"

bool ask_spell_target(target_result&, bolt&, int, int, bool, const char*) { return false; }
