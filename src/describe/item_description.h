// The item description popup: the item's text on a cleared screen, the spell chooser of a
// book or rod, and the offer to inscribe the item.
#pragma once

#include "world/item_record.h"

// Clears the screen and prints the item's description; it does not wait.
void describe_item_body(const item_record& item);

// The popup. A book or rod with spells to list offers their descriptions by letter until
// another key; otherwise, with allow_inscribe, outside the tutorial and with room on the
// screen, it asks whether to inscribe the item and writes the line entered into the item's
// inscription (an empty line removes it, a cancel keeps it); else it waits for a key.
void show_item_description(item_record& item, bool allow_inscribe);

// Reads a key: a letter a to h naming a spell of the item shows that spell and gives true;
// a key outside a to h clears the message window; false for every key but a spell's.
bool choose_book_spell_to_describe(const item_record& item);
