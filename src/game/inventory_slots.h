// Moving items between pack slots.
#pragma once

// Exchanges pack slots from and to (either may be empty) and the equipment slots that name
// them; each slot keeps its own pack letter. When verbose the items now in both slots are
// named; touching the wielded slot marks the weapon display for redrawing.
void swap_pack_slots(int from, int to, bool verbose);
