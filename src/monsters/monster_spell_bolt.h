// The bolt of a monster's spell: what each spell flies as.
#pragma once

class monsters;
struct bolt;

// Fills the bolt for the spell cast by the monster.
void select_monster_spell_bolt(monsters& monster, bolt& beam, int spell);
