// The '=' command: moving pack items, spells and abilities to other letters.
#pragma once

// Asks which table, then runs its adjustment.
void adjust_letters();
void adjust_item_letters();
void adjust_spell_letters();
void adjust_ability_letters();
