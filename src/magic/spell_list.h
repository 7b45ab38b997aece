// The player's known spells beyond learning them: forgetting, the spell levels they take, and
// the "Your Spells" list with its two views.
#pragma once

#include <string>

// Empties the slot and unbinds every letter bound to it; true.
bool forget_spell_slot(int slot);
// The known-spell slot bound to the letter; -1 for none and for keys that are not letters.
int letter_to_spell_slot(int letter);
// The spell's level, except that Fireball and Delayed Fireball known together share it.
int spell_levels_needed(int spell);
// Experience level + 2 x Spellcasting - 1 (at most 99) less what the known spells take; >= 0.
int player_spell_levels_left();
// The full names of the spell's schools in bit order, joined by "/".
std::string spell_school_names(int spell);
// The success view: title, schools, success word and level.
std::string spell_type_line(int spell);
// The power view: title, power bar, hunger word and level.
std::string spell_power_line(int spell);
// Shows "Your Spells"; '!' switches the views. The chosen letter, 0 for none.
int show_spell_list();
// The command that lists the known spells.
void list_spells_command();
