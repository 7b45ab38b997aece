// The display table: how each display index (features, item kinds, clouds) is drawn.
#pragma once

#include "core/fixed_array.h"

// Display indices 0 to 280 have a record; above 296 they name monsters (297 + type).
constexpr int NUM_FEATURE_DISPLAY = 281;

struct feature_display {
    int symbol_index = 32;  // one of the 32 character-set symbols; 32 none
    int symbol = 0;
    int magic_symbol = 0;   // drawn for a cell known only by magic mapping
    unsigned short colour = 0;
    unsigned short map_colour = 8;
    unsigned short seen_colour = 0;
    unsigned short em_colour = 0;
    unsigned short seen_em_colour = 0;
    int flags = 0;  // 1 notable, 2 a longer description on look-around
};

// TODO: build_feature_display_table, load_charset_symbols and the user's overrides.
extern FixedArray1D<feature_display, NUM_FEATURE_DISPLAY> feature_display_table;
// Every record back to its defaults.
void reset_feature_display_table();
