// The effect of a multi-turn activity whose turns ran out.
#pragma once

#include "world/player_activity.h"

// The effect by kind, then the redraws, the pop and the next activity's step.
void finish_activity(const activity& finished);
// A finished armour_on: identified, worn in its slot, its ego's message.
void finish_armour_on(int pack_slot);
