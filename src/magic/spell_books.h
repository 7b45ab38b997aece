// Spell books: the table of the spells each book and rod holds, who may learn them, the spell
// list screen and the memorise command.
#pragma once

#include "items/item_predicates.h"
#include "ui/formatted_text.h"
#include "world/item_record.h"

// Rows of the spell-book table: book kinds 0-47, then staff kinds + 37 (rods are rows 50-60).
constexpr int SPELLBOOK_ROWS = 61;
constexpr int SPELLBOOK_SLOTS = 8;

// What a spell list is shown for; the screen's colours and last line follow it.
enum book_list_action : int {
    BOOK_LIST_CAST = 0,
    BOOK_LIST_MEMORISE = 1,
    BOOK_LIST_DESCRIBE = 2,
};

// The spell in the slot (0-7) of the row; 250 for an empty slot and for a row or slot out of
// range.
int spell_in_book(int row, int slot);
// The slot holds a spell.
bool book_slot_has_spell(int row, int slot);

// Some level in Spellcasting or one of the schools of magic.
bool player_has_spell_skill();
// A partly (1) or fully (2) undead player may not learn or cast the spell; any other state
// refuses nothing.
bool spell_unusable_by_undead(int spell, int undead_state);
// False only for Annihilations, Demonology and the Necronomicon read by one who has neither
// their god nor the skills; true for anything that is not a book.
bool book_within_understanding(const item_record& item);
// A spell book (no manual) with a spell the player does not know and could start to memorise
// now; the scan stops at the first spell too hard for the player.
bool book_has_learnable_spell(const item_record& item);

// The spell list of a book or rod for the action. With out, the screen is appended to it and 0
// returned; without, it is shown on a cleared screen and the raw key pressed is returned.
// Marks the item's kind known.
int list_book_spells(const item_record& item, int action, formatted_text* out);
// The list for the other commands: a book beyond the player's understanding is refused with a
// message (0); otherwise the list's key, with the book's kind marked seen and known on the item
// and the screen redrawn.
int read_book_spell_list(item_record& item, int action);

// The book prompt and spell list of the memorise command: false when refused (with its
// message); otherwise the pack slot of the book and the key pressed on its list.
bool choose_book_to_memorise(int& pack_slot, int& key);
// The command M: true when memorising has started and the turn is over.
bool memorise_command();
