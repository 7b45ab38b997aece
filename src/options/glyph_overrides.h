// Readers of the character-set symbol, feature and monster glyph overrides of the options.
#pragma once

#include <string>

#include "options/option_values.h"

// The set number that stands for all four character sets.
constexpr int CSET_ALL = 4;

// A one-character text gives that character (as a signed char), a backslash before it is
// dropped; otherwise a decimal number, or hexadecimal after an "x"; 0 when empty or no number.
unsigned read_symbol(std::string text);

// "element:symbol" pieces, comma-separated, for one character set or all four (CSET_ALL).
void add_cset_overrides(option_values& options, int char_set, const std::string& value);
void set_cset_override(option_values& options, int char_set, int dchar, unsigned symbol);
void clear_cset_overrides(option_values& options);

// "pattern {symbol, magic symbol, colour, map colour, seen colour, em colour, seen em colour}":
// one entry for each feature whose description matches.
void add_feature_override(option_values& options, const std::string& text);
void clear_feature_overrides(option_values& options);

// Words: colour names set the colour, "_" a blank glyph, anything else a symbol.
mon_glyph_override parse_mon_glyph(const std::string& text);
// "monster name or glyph : glyph and colour words".
void add_mon_glyph(option_values& options, const std::string& text);
void add_mon_glyph_overrides(option_values& options, const std::string& monster,
                             const mon_glyph_override& mdisp);
void add_mon_glyph_entry(option_values& options, int type, const mon_glyph_override& mdisp);
