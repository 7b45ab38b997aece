/*
 * Reads the option texts that replace symbols, feature looks and monster glyphs, and stores the
 * results in option_values. Each add function cuts its text into pieces, skips a malformed one
 * without a complaint and passes single symbols to read_symbol. Monster texts pass from
 * add_mon_glyph through parse_mon_glyph to add_mon_glyph_overrides, which makes one entry for each
 * matching species. Feature and monster entries are appended, while a character-set override
 * replaces the number in its cell.
 */
#include "options/glyph_overrides.h"

#include <cerrno>
#include <cstdlib>

#include "core/string_util.h"
#include "lua/text_pattern.h"
#include "world/monster_species.h"
#include "options/colour_names.h"
#include "names/display_symbol_names.h"
#include "describe/feature_descriptions.h"

namespace {

constexpr int feature_override_fields = 7;

}  // namespace

// The tests run in a fixed order: the backslash goes first, then a single character stands for
// itself, and only longer texts are numbers. So "5" gives 53, the code of the digit, while "x5"
// gives 5, "65" gives 65 and "\x41" gives 65.
unsigned read_symbol(std::string text) {
    if (text.empty())
        return 0;
    if (text.size() >= 2 && text[0] == '\\')
        text.erase(0, 1);
    if (text.size() == 1)
        return static_cast<unsigned>(static_cast<int>(static_cast<signed char>(text[0])));

    int base = 10;
    if (text.size() >= 2 && text[0] == 'x') {
        text.erase(0, 1);
        base = 16;
    }
    errno = 0;
    const unsigned long value = std::strtoul(text.c_str(), nullptr, base);
    return static_cast<unsigned>(value);
}

void add_cset_overrides(option_values& options, int char_set, const std::string& value) {
    for (const std::string& piece : split_string(",", value)) {
        const std::vector<std::string> parts = split_string(":", piece);
        // A colon or comma cannot be written as the symbol itself, because both divide the text;
        // their codes "x3a" and "x2c" can.
        if (parts.size() != 2)
            continue;
        const int dchar = symbol_index_by_name(parts[0]);
        if (dchar >= NUM_DCHAR_TYPES)
            continue;
        const unsigned symbol = read_symbol(parts[1]);
        if (char_set == CSET_ALL) {
            for (int cs = 0; cs < NUM_CHAR_SETS; ++cs)
                set_cset_override(options, cs, dchar, symbol);
        } else {
            set_cset_override(options, char_set, dchar, symbol);
        }
    }
}

void set_cset_override(option_values& options, int char_set, int dchar, unsigned symbol) {
    // Both numbers become array indexes, so a value outside the table is dropped here for every
    // caller.
    if (char_set < 0 || char_set >= NUM_CHAR_SETS || dchar < 0 || dchar >= NUM_DISPLAY_SYMBOLS)
        return;
    options.cset_override[char_set][dchar] = symbol;
}

void clear_cset_overrides(option_values& options) {
    options.cset_override.init(0);
}

void add_feature_override(option_values& options, const std::string& text) {
    const std::string::size_type close = text.rfind('}');
    if (close == std::string::npos)
        return;
    // Searching backwards from the closing brace finds the last pair, and all the text before it
    // is the pattern.
    const std::string::size_type open = text.rfind('{', close);
    if (open == std::string::npos)
        return;

    const basic_text_pattern pattern(trimmed_string(text.substr(0, open)));
    std::vector<std::string> fields =
        split_string(",", text.substr(open + 1, close - open - 1), true, true);
    if (fields.empty() || fields.size() > feature_override_fields)
        return;
    // Short lists are filled up with empty texts so that the indexes 0 to 6 below exist. With "{#,
    // *}" the symbols are 35 and 42, and the five colour fields are empty.
    fields.resize(feature_override_fields);

    for (int feature : features_matching_pattern(pattern)) {
        feature_override fov;
        fov.feature = feature;
        fov.override.symbol = static_cast<int>(read_symbol(fields[0]));
        fov.override.magic_symbol = static_cast<int>(read_symbol(fields[1]));
        unsigned short* colours[5] = {&fov.override.colour, &fov.override.map_colour,
                                      &fov.override.seen_colour, &fov.override.em_colour,
                                      &fov.override.seen_em_colour};
        for (int i = 0; i < 5; ++i)
            *colours[i] = static_cast<unsigned short>(str_to_colour(fields[2 + i], 0, true));
        options.feature_overrides.push_back(fov);
    }
}

void clear_feature_overrides(option_values& options) {
    options.feature_overrides.clear();
}

mon_glyph_override parse_mon_glyph(const std::string& text) {
    // The species number is only a placeholder, which add_mon_glyph_entry replaces. Colours are
    // tried before symbols, and a later word of the same kind replaces an earlier one.
    mon_glyph_override mdisp(MONS_PROGRAM_BUG, 0, 0);
    for (const std::string& word : split_string(" ", text)) {
        const int colour = str_to_colour(word, -1, false);
        if (colour != -1)
            mdisp.colour = static_cast<unsigned>(colour);
        else if (word == "_")
            mdisp.glyph = ' ';
        else
            mdisp.glyph = read_symbol(word);
    }
    return mdisp;
}

void add_mon_glyph(option_values& options, const std::string& text) {
    const std::vector<std::string> parts = split_string(":", text);
    if (parts.size() != 2)
        return;
    const mon_glyph_override mdisp = parse_mon_glyph(parts[1]);
    if (!mdisp.glyph && !mdisp.colour)
        return;
    add_mon_glyph_overrides(options, parts[0], mdisp);
}

void add_mon_glyph_overrides(option_values& options, const std::string& monster,
                             const mon_glyph_override& mdisp) {
    // A one-character name is a glyph to look for.
    int wanted_glyph = -1;
    // The -1 set above equals no unsigned char, so a longer name can match only by name. A single
    // character matches every species drawn with it.
    if (monster.size() == 1)
        wanted_glyph = monster[0] == '_' ? ' ' : static_cast<unsigned char>(monster[0]);

    for (int type = 0; type < NUM_MONSTERS; ++type) {
        const monster_type_record* record = monster_record(type);
        if (!record || record->type == MONS_PROGRAM_BUG)
            continue;
        if (static_cast<unsigned char>(record->glyph) == wanted_glyph || monster == record->name)
            add_mon_glyph_entry(options, type, mdisp);
    }
}

void add_mon_glyph_entry(option_values& options, int type, const mon_glyph_override& mdisp) {
    mon_glyph_override entry = mdisp;
    entry.type = type;
    options.mon_glyph_overrides.push_back(entry);
}
