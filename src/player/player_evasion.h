// The player's evasion: body size, dexterity and the Dodging skill, less the weight of worn
// armour, plus rings, spells, mutations and forms.
#pragma once

// At least 1 while paralysed; otherwise any value (heavy armour on a weak body can make it
// negative).
int player_evasion();
