// Reading a manual: it names its skill and, when the player reads on, trains it.
#pragma once

// The manual in the pack slot: identified and named; on a yes, its skill is trained and the
// book wears or crumbles. The turn is over once it is named. Draws.
void read_manual(int pack_slot);
