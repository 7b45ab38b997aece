// Tests on a monster type that never change: mimics, statues, bodies and kinds.
#pragma once

class monsters;

// The gold pile and the four mimics: every type of the gold pile's species.
bool monster_type_is_mimic(int type);
bool monster_type_is_statue(int type);
// Fungi, plants, the oklob plant, the curse skull, the statues and the mimics never move.
bool monster_type_is_immobile(int type);
bool monster_type_made_of_ice(int type);
// Nets drift through it.
bool monster_type_is_insubstantial(int type);
bool monster_type_is_two_weapon(int type);
// Leaves a corpse, can be raised and is not boneless.
bool monster_type_has_skeleton(int type);
// Demonic, shown as a digit or '&'.
bool monster_type_is_true_demon(int type);
// Shown as one of the humanoid glyphs; the gargoyles excepted.
bool monster_type_is_humanoid(int type);

// "is unaffected" for a magic-immune monster, else "resists".
const char* magic_immunity_word(const monsters& monster);
