/*
 * Finds and learns spells through two arrays in you: spell_letter_table leads from a letter's
 * index to a slot, and spells from that slot to a spell number. Learning fills one entry in each
 * and raises spell_no, so the three stay in step.
 */
#include "magic/spell_letters.h"

#include "core/text_helpers.h"
#include "world/player.h"
#include "records/notes.h"

int spell_by_letter(int letter) {
    const int index = letter_to_index(letter);
    // An index equal to the key itself means the key was not converted, so it is treated as no
    // letter.
    if (index < 0 || index >= ENDOFPACK || index == letter)
        return SPELL_NONE;
    const int slot = you.spell_letter_table[index];
    return slot < 0 || slot >= MAX_KNOWN_SPELLS ? SPELL_NONE : you.spells[slot];
}

bool add_known_spell(int spell) {
    int slot = 0;
    while (slot < MAX_KNOWN_SPELLS && you.spells[slot] != SPELL_NONE)
        ++slot;
    int letter = 0;
    while (letter < ENDOFPACK && you.spell_letter_table[letter] != -1)
        ++letter;
    // Both searches finish before anything is written, so a failure leaves no half-learned spell
    // behind.
    if (slot == MAX_KNOWN_SPELLS || letter == ENDOFPACK)
        return false;
    you.spells[slot] = spell;
    you.spell_letter_table[letter] = slot;
    ++you.spell_no;
    record_note(note_record(nk_spell_learned, spell, 0));
    return true;
}
