// The player's spell letters and the names of spells.
#pragma once

// The spell bound to the letter (a-z, A-Z), 250 when none or for any other key.
int spell_by_letter(int letter);
// Learns the spell into the lowest free slot, binds the first free letter to it and notes it;
// false, learning nothing, when no slot or no letter is free.
bool add_known_spell(int spell);
