// Turning an item into text: the one entry every message, menu and dump names items through.
#pragma once

#include <string>

#include "world/item_record.h"

// The level a caller asks for; the words are those description_level_from_word reads.
enum item_desc_level : int {
    DESC_CAP_THE = 0,     // "The"
    DESC_NOCAP_THE = 1,   // "the"
    DESC_CAP_A = 2,       // "A"
    DESC_NOCAP_A = 3,     // "a"
    DESC_CAP_YOUR = 4,    // "Your"
    DESC_NOCAP_YOUR = 5,  // "your"
    DESC_PLAIN = 6,
    DESC_NOCAP_ITS = 7,   // "its"
    DESC_INVENTORY_EQUIP = 8,  // "worn": pack letter and equipment suffix
    DESC_INVENTORY = 9,   // "inv": pack letter
    DESC_BASENAME = 10,   // the bare class word or kind
    DESC_QUALNAME = 11,   // without curse status and plusses
    DESC_NONE = 12,       // the empty text
};

// terse: the short form of lists; ident: named as if fully identified; quantity_in_words:
// "three darts" rather than "3 darts".
std::string item_display_name(const item_record& item, int desc, bool terse = false, bool ident = false,
                              bool with_inscription = true, bool quantity_in_words = false);
// The item's own words, without article, quantity, letter, equipment suffix or braces.
std::string build_item_name(const item_record& item, int desc, bool terse, bool ident);
// A copy of the item with another quantity, named with its inscription and digits.
std::string item_name_for_quantity(const item_record& item, int quantity, int desc, bool terse = false);
// a, e, i, o or u in either case.
bool is_vowel(char c);
