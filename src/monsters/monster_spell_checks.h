// The small tests of a monster's spells that spell choice and movement ask.
#pragma once

class monsters;

// TODO: the offensive, wizard, school, berserk, useless, fleeing and line tests of spell choice.

// The Fiend, or a slot holding Smiting, Symbol of Torment or Hellfire Burst.
bool monster_has_smite_spells(const monsters& monster);
// A slot holds a spell cast at a foe, or a smiting spell.
bool monster_has_ranged_spell(const monsters& monster);
