// The bolt a monster's spell travels in.
#pragma once

struct bolt;
class monsters;

// Fills the bolt for the monster's spell.
void select_monster_spell_bolt(monsters& monster, bolt& beam, int spell);
