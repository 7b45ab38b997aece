// Moving items between pack slots.
#pragma once

// Exchanges pack slots from and to (either may be empty) and the equipment slots that name
// them; when verbose the items now in both slots are named.
void swap_inventory_slots(int from, int to, bool verbose);
