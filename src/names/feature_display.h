// The display table: how each display index (features, item kinds, clouds) is drawn, built
// from one of the four character sets and the options' overrides.
#pragma once

#include "core/fixed_array.h"

// Display indices 0 to 280 have a record; above 296 they name monsters (297 + type).
constexpr int NUM_FEATURE_DISPLAY = 281;
constexpr int NUM_SYMBOLS = 32;
// A display record without a character-set symbol.
constexpr int SYMBOL_NONE = 32;

// Display indices beyond the features.
constexpr int DISPLAY_ITEM_ORB = 256;
constexpr int DISPLAY_INVIS_EXPOSED = 257;
constexpr int DISPLAY_ITEM_BOOK = 267;
constexpr int DISPLAY_ITEM_STAFF = 269;
constexpr int DISPLAY_ITEM_DETECTED = 274;
constexpr int DISPLAY_CLOUD = 280;
constexpr int DISPLAY_MONSTER_BASE = 297;

// Flags of a display record.
constexpr int DISPLAY_NOTABLE = 1;
constexpr int DISPLAY_MORE_INFORMATION = 2;

// Character sets.
enum char_set_type : int { CSET_ASCII = 0, CSET_IBM = 1, CSET_DEC = 2, CSET_UNICODE = 3 };

struct feature_display {
    int symbol_index = SYMBOL_NONE;
    int symbol = 0;
    int magic_symbol = 0;   // drawn for a cell known only by magic mapping
    unsigned short colour = 0;  // 0: the caller's colour (items, monsters)
    unsigned short map_colour = 8;
    unsigned short seen_colour = 0;
    unsigned short em_colour = 0;
    unsigned short seen_em_colour = 0;
    int flags = 0;  // DISPLAY_NOTABLE, DISPLAY_MORE_INFORMATION
};

extern FixedArray1D<feature_display, NUM_FEATURE_DISPLAY> feature_display_table;
// The 32 symbols in force.
extern FixedArray1D<unsigned, NUM_SYMBOLS> current_symbols;

// The built-in symbol of a character set 0-3; 0 outside.
unsigned builtin_symbol(int char_set, int symbol_index);
// The user's symbol of the set for each symbol when not 0, else the built-in one; an
// unknown set reads as ascii.
void load_charset_symbols(int char_set);
// The defaults with current_symbols, then the options' feature overrides in list order,
// then the fill-in of unset magic symbols and seen and emphasised colours.
void build_feature_display_table();
// Both tables back to their zero state.
void reset_feature_display();
