// Reading the Tome of Power aloud: a random spell, or the book backfires.
#pragma once

// The tome in the pack slot: on a yes it is identified and recites a spell of the player's
// Evocations power, or pours out clouds, explodes or calls up a horror. The turn is over once
// its page is shown. The read command has refused a silenced reader already. Draws.
void read_tome_of_power(int pack_slot);

// The spell the tome recites at level 0 to 25 (above 25 as 25).
int tome_spell_for_level(int level);
