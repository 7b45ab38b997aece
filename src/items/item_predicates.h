// Small questions about an item that monster, god and magic code ask: curses, armour class
// and spell lists.
#pragma once

#include "world/item_record.h"

// The cursed flag is set.
bool is_cursed_item(const item_record& item);
// 0 unless in use and armour: the table's AC of its kind plus its enchantment.
int armour_total_ac(const item_record& item);
// The spell-book table row: a book's kind (0-47), a staff's kind (0-23) + 37; -1 for anything
// else, a kind out of range included.
int item_spellbook_index(const item_record& item);
// A known book other than the tome of Destruction or a manual, or a rod with several
// identified spells.
bool item_has_spell_list(const item_record& item);
