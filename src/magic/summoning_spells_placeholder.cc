/*
 * Reports that no swarm came and summons nothing.
 */
#include "magic/summoning_spells.h"

bool cast_summon_swarm(int, bool, bool) { return false; }
