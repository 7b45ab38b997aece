/*
 * Answers every evocation with -1, nothing done, whatever the slot.
 */
#include "magic/rod_spells.h"

int evoke_rod_spell(int) { return -1; }
