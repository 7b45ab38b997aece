// The dispatch rows of the healing, corpse, detection, portal, recall, noise, tomb and
// forgetting spells.
#pragma once

struct bolt;

// The spell's dispatch result (spell_dispatch.h), or -1 for a number these rows do not hold.
int carry_out_body_and_corpse_spell(int spell, int power, bolt& beam);
