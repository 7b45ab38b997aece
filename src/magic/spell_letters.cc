#include "magic/spell_letters.h"

#include "core/text_helpers.h"
#include "player/player.h"

int spell_by_letter(int letter) {
    const int index = letter_to_index(letter);
    if (index < 0 || index >= ENDOFPACK || index == letter)
        return SPELL_NONE;
    const int slot = you.spell_letter_table[index];
    return slot < 0 || slot >= MAX_KNOWN_SPELLS ? SPELL_NONE : you.spells[slot];
}

// TODO: the names of the spell table; until it exists every spell is unnamed.
const char* spell_title(int) { return ""; }

// TODO: the levels of the spell table; until it exists every spell is of level 1.
int spell_level(int) { return 1; }
