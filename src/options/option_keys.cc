/*
 * Turns a line of the form "key = value" into changes to option_values. Both public functions
 * enter handle_nested_option_line, which cuts the line at its first "=", resolves aliases, settles
 * letter case and refuses path keys to untrusted scripts. The resulting option_line goes to
 * apply_known_key, which tries the prefixes and then the key tables in turn until one takes the
 * key. Keys left over go to Lua and from there to named_options, but only with runscript set. An
 * "opt" value sends its items along the same path one level deeper, so they meet the same checks.
 */
#include "options/option_keys.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/string_util.h"
#include "core/text_helpers.h"
#include "options/colour_names.h"
#include "options/command_line.h"
#include "options/glyph_overrides.h"
#include "options/option_value_syntax.h"
#include "options/options_lua.h"
#include "names/god_names.h"
#include "travel/stash_filter.h"
#include "names/travel_terrain.h"

namespace {

// Keys whose values keep their case. The directories and the map file are among them
// because file names are case-sensitive.
constexpr const char* case_kept_keys[] = {
    "name",         "quarn_dir",     "race",          "class",        "ban_pickup",
    "autopickup_exceptions", "stop_travel", "sound",   "travel_stop_message", "drop_filter",
    "lua_file",     "note_items",    "autoinscribe",  "note_monsters", "note_messages",
    "dungeon",      "feature",       "fire_items_start", "mon_glyph",  "opt",
    "option",       "menu_colour",   "menu_color",    "message_colour", "message_color",
    "save_dir",     "morgue_dir",    "map_file_name",
};

// Keys that name files or directories: Lua run from an untrusted script may not set them.
constexpr const char* path_option_keys[] = {
    "save_dir", "morgue_dir", "quarn_dir", "map_file_name", "lua_file", "sound",
};

// Expects the main key after alias resolution and lowercasing, because the comparison is exact:
// "Save_Dir" would not be recognised as a path key.
bool is_path_option_key(const std::string& key) {
    for (const char* path_key : path_option_keys)
        if (key == path_key)
            return true;
    return false;
}

// The cset keys are matched by prefix because the set's name is part of the key, as in "cset_ibm".
// Their symbols need their case: read_symbol gives 65 for "A" and 97 for "a". The other keys match
// exactly, so each spelling, such as "menu_color", needs an entry of its own.
bool keeps_case(const std::string& key) {
    if (key.starts_with("cset"))
        return true;
    for (const char* kept : case_kept_keys)
        if (key == kept)
            return true;
    return false;
}

// One option line cut into its parts.
struct option_line {
    explicit option_line(option_values& o, bool run) : options(o), runscript(run) {}

    // A reference, so the rules write straight into the caller's settings, which must outlive the
    // line.
    option_values& options;
    std::string key;     // the main key, lower case
    std::string subkey;  // lower case, empty without a "."
    std::string value;   // lower case unless the key keeps case
    // Trimmed like value but not lowercased, whatever the key; Lua and named_options receive this
    // form.
    std::string value_as_written;
    // Set for "+=" as removing is for "-=". Only the interrupt keys, the two explore_stop keys and
    // dump_order look at these marks; for other known keys "+=" and "-=" act like "=".
    bool adding = false;
    bool removing = false;
    // Decides whether "lua_file" is a key at all and whether an unknown key is offered to Lua.
    bool runscript = false;
    int depth = 0;  // how many "opt" lines this one lies inside
};

// Declared ahead because the two functions call each other: an "opt" line leads to
// apply_option_list, which hands its items back here as lines.
void handle_nested_option_line(option_values& options, std::string line, bool runscript, int depth);
void apply_option_list(const option_line& l);

// The leading decimal integer as the C conversion reads it, 0 when there is none; numbers
// beyond the range of an int are held at its ends.
int read_integer(const std::string& text) {
    // strtol stops at the ends of long, which can be wider than int, so both ends are tested
    // before the narrowing cast: where long has 64 bits, 3000000000 becomes 2147483647.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

// Needs low to be no greater than high. With the range 17 to 113, 5 gives 17, 200 gives 113 and 60
// stays 60.
int clamped(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

// ---- Keys that set one member from a boolean word.

struct bool_key {
    const char* key;
    // A pointer to a member lets one loop in apply_known_key serve the whole table, so a new key
    // needs a row and no code. Several spellings may share one member.
    bool option_values::*member;
};

// The names here and in the other tables must be lower case: a line's key is lowercased before the
// comparison, so a row with a capital letter would never match.
constexpr bool_key bool_keys[] = {
    {"default_autopickup", &option_values::autopickup_on},
    {"default_autoprayer", &option_values::autoprayer_on},
    {"show_inventory_weights", &option_values::show_inventory_weights},
    {"clean_map", &option_values::clean_map},
    {"colour_map", &option_values::colour_map},
    {"color_map", &option_values::colour_map},
    {"easy_open", &option_values::easy_open},
    {"easy_armour", &option_values::easy_unequip},
    {"easy_armor", &option_values::easy_unequip},
    {"easy_unequip", &option_values::easy_unequip},
    {"easy_butcher", &option_values::easy_butcher},
    {"no_dark_brand", &option_values::no_dark_brand},
    {"always_greet", &option_values::always_greet},
    {"random_pick", &option_values::random_pick},
    {"remember_name", &option_values::remember_name},
    {"show_turns", &option_values::show_turns},
    {"show_beam", &option_values::show_beam},
    {"auto_list", &option_values::auto_list},
    {"confirm_self_target", &option_values::confirm_self_target},
    {"safe_autopickup", &option_values::safe_autopickup},
    {"autopickup_no_burden", &option_values::autopickup_no_burden},
    {"mouse_input", &option_values::mouse_input},
    {"view_lock_x", &option_values::view_lock_x},
    {"view_lock_y", &option_values::view_lock_y},
    {"center_on_scroll", &option_values::center_on_scroll},
    {"symmetric_scroll", &option_values::symmetric_scroll},
    {"use_notes", &option_values::use_notes},
    {"note_skill_max", &option_values::note_skill_max},
    {"note_all_spells", &option_values::note_all_spells},
    {"delay_message_clear", &option_values::delay_message_clear},
    {"terse_hand", &option_values::terse_hand},
    {"increasing_skill_progress", &option_values::increasing_skill_progress},
    {"lowercase_invocations", &option_values::lowercase_invocations},
    {"hex_interpolate_walls", &option_values::hex_interpolate_walls},
    {"pickup_thrown", &option_values::pickup_thrown},
    {"pickup_dropped", &option_values::pickup_dropped},
    {"use_fake_cursor", &option_values::use_fake_cursor},
    {"macro_meta_entry", &option_values::macro_meta_entry},
    {"classic_item_colours", &option_values::classic_item_colours},
    {"item_colour", &option_values::item_colour},
    {"item_color", &option_values::item_colour},
    {"easy_exit_menu", &option_values::easy_exit_menu},
    {"dos_use_background_intensity", &option_values::dos_use_background_intensity},
    {"explore_greedy", &option_values::explore_greedy},
    {"menu_colour_prefix_class", &option_values::menu_colour_prefix_class},
    {"menu_color_prefix_class", &option_values::menu_colour_prefix_class},
    {"menu_colour_prefix_id", &option_values::menu_colour_prefix_id},
    {"menu_color_prefix_id", &option_values::menu_colour_prefix_id},
    {"level_map_title", &option_values::level_map_title},
    {"safe_zero_exp", &option_values::safe_zero_exp},
    {"target_zero_exp", &option_values::target_zero_exp},
    {"target_oos", &option_values::target_oos},
    {"target_los_first", &option_values::target_los_first},
};

// ---- Keys that set one member from an integer.

struct int_key {
    const char* key;
    int option_values::*member;
    // Both ends belong to the range. INT_MIN and INT_MAX leave a side open.
    int low;
    int high;
    // With a complaint a value outside low-high becomes 0 and is reported; without one it
    // is held to low-high.
    const char* complaint;
};

// A complaint serves as the format of fprintf with the value's text as its single argument, so it
// must hold one %s and no other conversion. The two kinds of row differ: "hp_warning = 150" stores
// 0 and is reported, while "travel_delay = 5000" stores 2000 without a word.
constexpr int_key int_keys[] = {
    {"hp_warning", &option_values::hp_warning, 0, 100, "Bad HP warning percentage -- %s\n"},
    {"mp_warning", &option_values::magic_point_warning, 0, 100, "Bad MP warning percentage -- %s\n"},
    {"note_hp_percent", &option_values::note_hp_percent, 0, 100, "Bad HP note percentage -- %s\n"},
    {"ood_interesting", &option_values::ood_interesting, INT_MIN, INT_MAX, nullptr},
    {"item_stack_summary_minimum", &option_values::item_stack_summary_minimum, INT_MIN, INT_MAX,
     nullptr},
    {"dump_message_count", &option_values::dump_message_count, INT_MIN, INT_MAX, nullptr},
    {"view_max_width", &option_values::view_max_width, 17, 113, nullptr},
    {"view_max_height", &option_values::view_max_height, 17, 113, nullptr},
    {"scroll_margin_x", &option_values::scroll_margin_x, 0, INT_MAX, nullptr},
    {"scroll_margin_y", &option_values::scroll_margin_y, 0, INT_MAX, nullptr},
    {"travel_delay", &option_values::travel_delay, -1, 2000, nullptr},
    {"level_map_cursor_step", &option_values::level_map_cursor_step, 1, 50, nullptr},
    {"explore_item_greed", &option_values::explore_item_greed, -1000, 1000, nullptr},
    {"dump_item_origin_price", &option_values::dump_item_origin_price, -1, INT_MAX, nullptr},
};

// A value without a leading number counts as 0 before the range is applied. So "view_max_width =
// wide" stores 17, the low end, and "hp_warning = low" stores 0, which lies inside its range and
// draws no complaint.
void apply_int_key(const option_line& l, const int_key& k) {
    const int n = read_integer(l.value);
    if (!k.complaint) {
        l.options.*k.member = clamped(n, k.low, k.high);
        return;
    }
    if (n < k.low || n > k.high) {
        l.options.*k.member = 0;
        std::fprintf(stderr, k.complaint, l.value.c_str());
        return;
    }
    l.options.*k.member = n;
}

// ---- Keys that set one member from a colour or a brand.

struct colour_key {
    const char* key;
    int option_values::*member;
    const char* complaint;  // null: an unknown colour is ignored silently
};

constexpr colour_key colour_keys[] = {
    {"background", &option_values::background, "Bad colour -- %s\n"},
    {"detected_item_colour", &option_values::detected_item_colour, "Bad detected_item_colour -- %s\n"},
    {"detected_monster_colour", &option_values::detected_monster_colour,
     "Bad detected_monster_colour -- %s\n"},
    {"tc_reachable", &option_values::tc_reachable, nullptr},
    {"tc_excluded", &option_values::tc_excluded, nullptr},
    {"tc_exclude_circle", &option_values::tc_exclude_circle, nullptr},
    {"tc_dangerous", &option_values::tc_dangerous, nullptr},
    {"tc_disconnected", &option_values::tc_disconnected, nullptr},
};

// The fallback is -1 rather than 0 because 0 is itself a console colour. An unknown name leaves
// the member as it was.
void apply_colour_key(const option_line& l, const colour_key& k) {
    const int colour = str_to_colour(l.value, -1, true);
    if (colour != -1)
        l.options.*k.member = colour;
    else if (k.complaint)
        std::fprintf(stderr, k.complaint, l.value.c_str());
}

struct brand_key {
    const char* key;
    // Unlike the colour keys, these take the result of parse_highlight as it comes, with no test
    // and no complaint here.
    int option_values::*member;
};

constexpr brand_key brand_keys[] = {
    {"friend_brand", &option_values::friend_brand},
    {"stab_brand", &option_values::stab_brand},
    {"may_stab_brand", &option_values::may_stab_brand},
    {"stair_item_brand", &option_values::stair_item_brand},
    {"trap_item_brand", &option_values::trap_item_brand},
    {"heap_brand", &option_values::heap_brand},
};

// ---- Keys whose value is one of a few words; any other word leaves the member.

struct word_value {
    const char* word;
    int value;
};

struct word_key {
    const char* key;
    int option_values::*member;
    const word_value* words;
    // The words are reached through a bare pointer, so their number travels beside it. Whoever
    // adds or removes a word must change the count in word_keys too: a count that is too small
    // hides the last words, and one that is too large reads past the array.
    int word_count;
};

// The numbers go into the member as they stand, so code that reads the member depends on them and
// not on the words. The words are lower case because none of these keys keeps the case of its
// value.
constexpr word_value chaos_knight_words[] = {{"xom", 5}, {"makhleb", 8}, {"random", 100}};
constexpr word_value death_knight_words[] = {{"necromancy", 1}, {"yredelemnul", 2}, {"random", 3}};
constexpr word_value easy_confirm_words[] = {{"none", 0}, {"safe", 1}, {"all", 2}};
constexpr word_value item_slot_words[] = {{"forward", 0}, {"backward", 1}};

constexpr word_key word_keys[] = {
    {"chaos_knight", &option_values::chaos_knight, chaos_knight_words, 3},
    {"death_knight", &option_values::death_knight, death_knight_words, 3},
    {"easy_confirm", &option_values::easy_confirm, easy_confirm_words, 3},
    {"assign_item_slot", &option_values::assign_item_slot, item_slot_words, 2},
};

void apply_word_key(const option_line& l, const word_key& k) {
    for (int i = 0; i < k.word_count; ++i) {
        if (l.value == k.words[i].word) {
            l.options.*k.member = k.words[i].value;
            return;
        }
    }
}

// ---- Keys that append patterns to a list.

struct pattern_list_key {
    const char* key;
    // Lines for the same key add up, and no form of the line takes patterns out again. The list
    // never_pickup is also filled by "autopickup_exceptions".
    std::vector<basic_text_pattern> option_values::*member;
};

constexpr pattern_list_key pattern_list_keys[] = {
    {"ban_pickup", &option_values::never_pickup},
    {"note_items", &option_values::note_items},
    {"note_monsters", &option_values::note_monsters},
    {"note_messages", &option_values::note_messages},
    {"drop_filter", &option_values::drop_filter},
};

// ---- Keys with rules of their own.

// The item class symbols of "autopickup"; position n is class n. Class 9 is unused and its
// full stop is never reached, so a full stop sets bit 5.
constexpr char autopickup_symbols[] = ")([/%.?=!.+\\0}X$";

// Builds the mask afresh, so a line replaces the earlier choice. For "$?!" the positions are 15, 6
// and 8, which gives 32768 + 64 + 256 = 33088.
void set_autopickups(option_values& options, const std::string& value) {
    options.autopickups = 0;
    for (char c : value) {
        // Other symbols for a class are turned into the one the table holds. The "x" is needed
        // because "autopickup" does not keep case: a written "X" arrives as "x", and the table has
        // only the capital.
        switch (c) {
        case '"':
            c = '=';
            break;
        case '|':
            c = '\\';
            break;
        case ':':
            c = '+';
            break;
        case '&':
        case 'x':
            c = 'X';
            break;
        }
        bool known = false;
        // Runs to the terminating zero of the literal. The "\\0" inside it is no terminator but a
        // backslash at position 11 and the digit 0 at position 12, so "}", "X" and "$" behind it
        // are reached as 13, 14 and 15.
        for (int n = 0; autopickup_symbols[n]; ++n) {
            if (autopickup_symbols[n] == c) {
                options.autopickups |= 1 << n;
                known = true;
                break;
            }
        }
        // A bad symbol is reported by itself, and the rest of the value still counts.
        if (!known)
            std::fprintf(stderr, "Bad object type '%c' for autopickup.\n", c);
    }
}

// hp_colour and mp_colour: "threshold:colour" entries, the first of which may be a lone
// colour standing for 100.
void set_status_colours(std::vector<std::pair<int, int>>& list, const std::string& value,
                        const char* complaint) {
    // Emptied first, so a line replaces the whole list. In "red,50:yellow" the first entry gets
    // the threshold 100 and the second gets 50.
    list.clear();
    const std::vector<std::string> entries = split_string(",", value);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string> pieces = split_string(":", entries[i]);
        if (pieces.size() == 2) {
            list.emplace_back(read_integer(pieces[0]), str_to_colour(pieces[1], -1, true));
        } else if (pieces.size() == 1 && i == 0) {
            list.emplace_back(100, str_to_colour(pieces[0], -1, true));
        } else {
            // A lone colour after the first entry, or an entry with too many colons, ends the
            // reading. The entries before it stay in the list.
            std::fprintf(stderr, complaint, value.c_str());
            return;
        }
    }
}

// Starts from no flags, so the words of one line are the whole choice: "runes,books" gives 0x10 |
// 0x80 = 0x90. Unknown words are passed over in silence. "all" sets all eight bits, and words
// after it can add nothing and clear nothing.
void set_dump_item_origins(option_values& options, const std::string& value) {
    options.dump_item_origins = 0;
    for (const std::string& word : split_string(",", value)) {
        if (word == "artefacts" || word == "artifacts" || word == "artefact" || word == "artifact")
            options.dump_item_origins |= 0x01;
        else if (word == "ego_arm" || word == "ego armour" || word == "ego_armour")
            options.dump_item_origins |= 0x02;
        else if (word == "ego_weap" || word == "ego weapon" || word == "ego_weapon"
                 || word == "ego weapons" || word == "ego_weapons")
            options.dump_item_origins |= 0x04;
        else if (word == "jewellery" || word == "jewelry")
            options.dump_item_origins |= 0x08;
        else if (word == "runes")
            options.dump_item_origins |= 0x10;
        else if (word == "rods")
            options.dump_item_origins |= 0x20;
        else if (word == "staves")
            options.dump_item_origins |= 0x40;
        else if (word == "books")
            options.dump_item_origins |= 0x80;
        else if (word == "all" || word == "everything")
            options.dump_item_origins = 0xFF;
    }
}

// With flags 6 and line_flags 3, "+=" gives 7, "-=" gives 4 and a plain "=" gives 3.
void apply_flag_line(const option_line& l, int& flags, int line_flags) {
    if (l.adding)
        flags |= line_flags;
    else if (l.removing)
        flags &= ~line_flags;
    else
        flags = line_flags;
}

// The first character of a piece chooses the list and is cut off before the pattern is made:
// "<ring,>potion,dart" puts "ring" in always_pickup and "potion" and "dart" in never_pickup. Both
// lists only grow here.
void add_autopickup_exceptions(option_values& options, const std::string& value) {
    for (const std::string& piece : split_string(",", value)) {
        if (piece[0] == '<')
            options.always_pickup.emplace_back(piece.substr(1));
        else if (piece[0] == '>')
            options.never_pickup.emplace_back(piece.substr(1));
        else
            options.never_pickup.emplace_back(piece);
    }
}

// "pattern : inscription"; a value without both parts adds nothing.
void add_autoinscription(option_values& options, const std::string& value) {
    const std::vector<std::string> pieces = split_string(":", value);
    if (pieces.size() < 2) {
        std::fprintf(stderr, "Bad autoinscribe string: %s\n", value.c_str());
        return;
    }
    options.autoinscriptions.emplace_back(basic_text_pattern(pieces[0]), pieces[1]);
}

// Each level is judged alone, so "5,40,12" appends 5 and 12 and reports 40. Text without a number
// reads as 0 and is reported as well. Levels from earlier lines stay, and a repeated level is
// stored again.
void add_note_skill_levels(option_values& options, const std::string& value) {
    for (const std::string& piece : split_string(",", value)) {
        const int level = read_integer(piece);
        if (level >= 1 && level <= 27)
            options.note_skill_levels.push_back(level);
        else
            std::fprintf(stderr, "Bad skill level to note -- %s\n", piece.c_str());
    }
}

// The cut is at the first colon only, so the sound's text may contain colons of its own, as a path
// with a drive letter does. A comma always starts a new piece. A piece without a colon is skipped
// without a message.
void add_sound_mappings(option_values& options, const std::string& value) {
    for (const std::string& piece : split_string(",", value)) {
        const std::string::size_type colon = piece.find(':');
        if (colon != std::string::npos)
            options.sound_mappings.push_back({basic_text_pattern(piece.substr(0, colon)),
                                              piece.substr(colon + 1)});
    }
}

// Here the colour stands before the colon and the pattern after it, the reverse of a sound piece.
// With the cut at the first colon the pattern may hold further colons. An unknown colour drops its
// own piece silently, and the reading goes on.
void add_menu_colour_mappings(option_values& options, const std::string& value) {
    for (const std::string& piece : split_string(",", value)) {
        const std::string::size_type colon = piece.find(':');
        if (colon == std::string::npos)
            continue;
        const int colour = str_to_colour(piece.substr(0, colon), -1, true);
        if (colour != -1)
            options.menu_colour_mappings.push_back(
                {basic_text_pattern(piece.substr(colon + 1)), colour});
    }
}

// Passes the text on either side of the first colon to set_kill_map and skips pieces that have
// none.
void add_kill_map_entries(option_values& options, const std::string& value) {
    for (const std::string& piece : split_string(",", value)) {
        const std::string::size_type colon = piece.find(':');
        if (colon != std::string::npos)
            set_kill_map(options, piece.substr(0, colon), piece.substr(colon + 1));
    }
}

void set_fire_items_start(option_values& options, const std::string& value) {
    // An empty value becomes 0, which lies in neither letter range and so takes the complaint
    // branch. Only the first character counts. The key keeps the case of its value, so "a" and "A"
    // reach letter_to_index as different letters.
    const unsigned char first = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
    if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))
        options.fire_items_start = letter_to_index(first);
    else
        std::fprintf(stderr, "Bad fire item start index -- %s\n", value.c_str());
}

// The numbers agree with those of cset_of_key, which choose the row of cset_override, so the two
// functions must change together. An unknown name leaves the set as it was.
void set_char_set(option_values& options, const std::string& value) {
    if (value == "ascii")
        options.char_set = 0;
    else if (value == "ibm")
        options.char_set = 1;
    else if (value == "dec")
        options.char_set = 2;
    else if (value == "utf" || value == "unicode")
        options.char_set = 3;
    else
        std::fprintf(stderr, "Bad character set: %s\n", value.c_str());
}

// "cset", "cset_<set>" or "cset<set>"; an unknown set name means all four.
int cset_of_key(const std::string& key) {
    // Relies on the caller having tested the "cset" prefix, because substr would throw for a key
    // shorter than four characters. "cset_ibm" leaves "_ibm", then "ibm", and gives 1.
    std::string set = key.substr(4);
    if (!set.empty() && set[0] == '_')
        set.erase(0, 1);
    if (set == "ascii")
        return 0;
    if (set == "ibm")
        return 1;
    if (set == "dec")
        return 2;
    if (set == "utf" || set == "unicode")
        return 3;
    return CSET_ALL;
}

// colour.<name> = <colour>: the entry of a console colour 0-15 becomes the value's colour.
// An element colour names no entry of the table and is refused like an unknown one.
void set_colour_entry(option_values& options, const std::string& subkey, const std::string& value) {
    const int entry = str_to_colour(subkey, -1, true);
    const int colour = str_to_colour(value, -1, true);
    // The entry becomes an array index and must lie inside the table. The colour is only stored,
    // so it needs no upper bound, just a name that was recognised.
    if (entry < 0 || entry >= num_console_colours || colour == -1) {
        std::fprintf(stderr, "Bad colour -- %s=%d or %s=%d\n", subkey.c_str(), entry, value.c_str(),
                     colour);
        return;
    }
    options.colour[entry] = colour;
}

void set_channel(option_values& options, const std::string& subkey, const std::string& value) {
    // Both lookups are finished before the write, so an unknown channel or setting leaves the
    // table untouched. The channel is an array index, and -1 must not get through to it.
    const int channel = str_to_channel(subkey);
    if (channel == -1) {
        std::fprintf(stderr, "Bad channel -- %s\n", subkey.c_str());
        return;
    }
    const int setting = parse_channel_setting(value);
    if (setting == -1) {
        std::fprintf(stderr, "Bad colour -- %s\n", value.c_str());
        return;
    }
    options.channels[channel] = setting;
}

void set_flush(option_values& options, const std::string& subkey, const std::string& value) {
    // Stays -1 for a subkey that is none of the four words. The line then changes nothing and is
    // not reported.
    int entry = -1;
    if (subkey == "failure")
        entry = 0;
    else if (subkey == "command")
        entry = 1;
    else if (subkey == "message")
        entry = 2;
    else if (subkey == "lua")
        entry = 7;
    if (entry != -1)
        options.flush_on[entry] = read_bool(value, options.flush_on[entry]);
}

void set_priest(option_values& options, std::string value) {
    // The god is tested before it is stored: one that god_can_start_priest refuses is replaced by
    // GOD_RANDOM, without a message.
    int god = parse_god_choice(value);
    if (!god_can_start_priest(god))
        god = GOD_RANDOM;
    options.priest = god;
}

// The words are looked for anywhere in the value, "multi" before "single", so a value with both
// gives 0. Anything else goes to read_bool_or_number together with the present mode.
void set_pickup_mode(option_values& options, const std::string& value) {
    if (value.find("multi") != std::string::npos)
        options.pickup_mode = 0;
    else if (value.find("single") != std::string::npos)
        options.pickup_mode = -1;
    else
        options.pickup_mode = read_bool_or_number(value, options.pickup_mode, "auto:");
}

void set_dump_order(const option_line& l) {
    // A plain "=" starts a new order, while "+=" and "-=" work on the one already there. The flag
    // passed below is false only for "-=".
    if (!l.adding && !l.removing)
        l.options.dump_order.clear();
    new_dump_fields(l.options, l.value, !l.removing);
}

// The action is a plain function pointer and receives only the piece, not the option_values. This
// suits "travel_avoid_terrain" and "stash_filter", whose actions take nothing else.
void for_each_piece(const std::string& value, const std::string& separator,
                    void (*action)(const std::string&)) {
    for (const std::string& piece : split_string(separator, value))
        action(piece);
}

void forbid_travel_terrain(const std::string& piece) {
    forbid_terrain_by_name(piece);
}

// ---- The keys with a rule of their own, by name.

using key_rule = void (*)(option_line&);

struct special_key {
    const char* key;
    key_rule rule;
};

// The lambdas capture nothing, which lets them convert to the pointer type key_rule. "feature" and
// "dungeon" entries are divided by ";" because their braces contain commas; "mon_glyph" entries
// are divided by ",". The empty rule of "wiz_mode" has an effect: the key counts as known and so
// reaches neither Lua nor named_options. A key that stands in an earlier table never gets as far
// as this one.
const special_key special_keys[] = {
    {"opt", [](option_line& l) { apply_option_list(l); }},
    {"option", [](option_line& l) { apply_option_list(l); }},
    {"autopickup", [](option_line& l) { set_autopickups(l.options, l.value); }},
    {"name", [](option_line& l) {
         // A name of 35 characters loses its last 6 here; one of 29 or fewer passes whole.
         l.options.player_name = l.value_as_written.substr(0, max_character_name_length);
     }},
    {"char_set", [](option_line& l) { set_char_set(l.options, l.value); }},
    {"ascii_display", [](option_line& l) {
         // The result is 0 or 1 whatever was set before, so a set 2 or 3 chosen by an earlier
         // "char_set" line does not survive this key.
         l.options.char_set = read_bool(l.value, l.options.char_set == 0) ? 0 : 1;
     }},
    {"easy_quit_item_lists", [](option_line& l) {
         l.options.easy_quit_item_prompts = read_bool(l.value, l.options.easy_quit_item_prompts != 0);
     }},
    {"easy_quit_item_prompts", [](option_line& l) {
         l.options.easy_quit_item_prompts = read_bool(l.value, l.options.easy_quit_item_prompts != 0);
     }},
    {"lua_file", [](option_line& l) {
         if (l.runscript)
             run_options_lua_file(l.value);
     }},
    {"colour", [](option_line& l) { set_colour_entry(l.options, l.subkey, l.value); }},
    {"color", [](option_line& l) { set_colour_entry(l.options, l.subkey, l.value); }},
    {"channel", [](option_line& l) { set_channel(l.options, l.subkey, l.value); }},
    {"feature", [](option_line& l) { apply_to_list_items(l.options, l.value, ";", add_feature_override); }},
    {"dungeon", [](option_line& l) { apply_to_list_items(l.options, l.value, ";", add_feature_override); }},
    {"mon_glyph", [](option_line& l) { apply_to_list_items(l.options, l.value, ",", add_mon_glyph); }},
    {"weapon", [](option_line& l) { l.options.weapon = parse_weapon_choice(l.value); }},
    {"book", [](option_line& l) { l.options.book = parse_book_choice(l.value); }},
    {"priest", [](option_line& l) { set_priest(l.options, l.value); }},
    {"fire_items_start", [](option_line& l) { set_fire_items_start(l.options, l.value); }},
    {"fire_order", [](option_line& l) { set_fire_order(l.options, l.value); }},
    {"save_dir", [](option_line& l) { l.options.save_dir = l.value; }},
    {"morgue_dir", [](option_line& l) { l.options.morgue_dir = l.value; }},
    {"user_note_prefix", [](option_line& l) { l.options.user_note_prefix = l.value; }},
    {"map_file_name", [](option_line& l) { l.options.map_file_name = l.value; }},
    {"quarn_dir", [](option_line& l) { startup_environment.data_dir = l.value_as_written; }},
    {"race", [](option_line& l) {
         // Stored before it is tested, so an unknown race replaces an earlier choice with 0. The
         // "class" rule works the same way.
         l.options.race = parse_race_choice(l.value);
         if (l.options.race == 0)
             std::fprintf(stderr, "Unknown race choice: %s\n", l.value.c_str());
     }},
    {"class", [](option_line& l) {
         l.options.cls = parse_class_choice(l.value);
         if (l.options.cls == 0)
             std::fprintf(stderr, "Unknown class choice: %s\n", l.value.c_str());
     }},
    {"default_target", [](option_line& l) {
         l.options.default_target = read_bool(l.value, l.options.default_target);
         // This key and "target_unshifted_dirs" exclude each other: the one switched on last
         // switches the other off. Switching one off leaves the other alone.
         if (l.options.default_target)
             l.options.target_unshifted_dirs = false;
     }},
    {"target_unshifted_dirs", [](option_line& l) {
         l.options.target_unshifted_dirs = read_bool(l.value, l.options.target_unshifted_dirs);
         if (l.options.target_unshifted_dirs)
             l.options.default_target = false;
     }},
    {"view_lock", [](option_line& l) {
         // Sets both axes at once; a later "view_lock_x" or "view_lock_y" line can still change
         // one of them.
         const bool lock = read_bool(l.value, true);
         l.options.view_lock_x = lock;
         l.options.view_lock_y = lock;
     }},
    {"scroll_margin", [](option_line& l) {
         // Only the lower end has an effect: a negative margin becomes 0, and INT_MAX leaves the
         // top open.
         const int margin = clamped(read_integer(l.value), 0, INT_MAX);
         l.options.scroll_margin_x = margin;
         l.options.scroll_margin_y = margin;
     }},
    {"flush", [](option_line& l) { set_flush(l.options, l.subkey, l.value); }},
    {"wiz_mode", [](option_line&) {}},
    {"autopickup_exceptions", [](option_line& l) { add_autopickup_exceptions(l.options, l.value); }},
    {"autoinscribe", [](option_line& l) { add_autoinscription(l.options, l.value); }},
    {"hp_colour", [](option_line& l) {
         set_status_colours(l.options.hp_colour, l.value, "Bad hp_colour string: %s\n");
     }},
    {"hp_color", [](option_line& l) {
         set_status_colours(l.options.hp_colour, l.value, "Bad hp_colour string: %s\n");
     }},
    {"mp_colour", [](option_line& l) {
         set_status_colours(l.options.mp_colour, l.value, "Bad mp_colour string: %s\n");
     }},
    {"mp_color", [](option_line& l) {
         set_status_colours(l.options.mp_colour, l.value, "Bad mp_colour string: %s\n");
     }},
    {"note_skill_levels", [](option_line& l) { add_note_skill_levels(l.options, l.value); }},
    {"sort_menus", [](option_line& l) { apply_to_list_items(l.options, l.value, ";", add_menu_sort_condition); }},
    {"stop_travel", [](option_line& l) {
         // Filters are appended, and "travel_stop_message" fills the same list, so lines with
         // either key add up.
         for (const std::string& piece : split_string(",", l.value))
             l.options.stop_travel.push_back(parse_message_filter(piece));
     }},
    {"travel_stop_message", [](option_line& l) {
         for (const std::string& piece : split_string(",", l.value))
             l.options.stop_travel.push_back(parse_message_filter(piece));
     }},
    {"travel_avoid_terrain", [](option_line& l) { for_each_piece(l.value, ",", forbid_travel_terrain); }},
    {"explore_stop", [](option_line& l) {
         apply_flag_line(l, l.options.explore_stop, read_explore_stop_conditions(l.value));
     }},
    {"explore_stop_prompt", [](option_line& l) {
         apply_flag_line(l, l.options.explore_stop_prompt, read_explore_stop_conditions(l.value));
     }},
    {"stash_tracking", [](option_line& l) {
         // Any word other than "dropped" and "all" gives 1, a misspelt one included.
         l.options.stash_tracking = l.value == "dropped" ? 2 : l.value == "all" ? 3 : 1;
     }},
    {"stash_filter", [](option_line& l) { for_each_piece(l.value, ",", stash_filter_parse); }},
    {"sound", [](option_line& l) { add_sound_mappings(l.options, l.value); }},
    {"menu_colour", [](option_line& l) { add_menu_colour_mappings(l.options, l.value); }},
    {"menu_color", [](option_line& l) { add_menu_colour_mappings(l.options, l.value); }},
    {"message_colour", [](option_line& l) { add_message_colour_mappings(l.options, l.value); }},
    {"message_color", [](option_line& l) { add_message_colour_mappings(l.options, l.value); }},
    {"dump_order", [](option_line& l) { set_dump_order(l); }},
    {"dump_kill_places", [](option_line& l) {
         l.options.dump_kill_places = l.value == "none" ? 0 : l.value == "all" ? 2 : 1;
     }},
    {"kill_map", [](option_line& l) { add_kill_map_entries(l.options, l.value); }},
    {"dump_item_origins", [](option_line& l) { set_dump_item_origins(l.options, l.value); }},
    {"drop_mode", [](option_line& l) {
         l.options.drop_mode = l.value.find("multi") != std::string::npos ? 1 : 0;
     }},
    {"pickup_mode", [](option_line& l) { set_pickup_mode(l.options, l.value); }},
};

// True when a rule of the key tables took the line.
bool apply_known_key(option_line& l) {
    // "lua_file" is a key only where Lua may run; elsewhere it is an unknown key.
    if (l.key == "lua_file" && !l.runscript)
        return false;
    // The two prefixes are tested before the tables because the rest of such a key is itself an
    // argument, the activity or the character set, which an exact comparison could not match.
    if (l.key.starts_with(interrupt_prefix)) {
        set_activity_interrupts(l.options, l.key.substr(interrupt_prefix.size()), l.value, l.adding,
                                l.removing);
        return true;
    }
    if (l.key.starts_with("cset")) {
        add_cset_overrides(l.options, cset_of_key(l.key), l.value);
        return true;
    }
    // The first row that matches ends the search. True means that the key was known, even if its
    // value was refused and reported, so a bad value is not offered to Lua as an unknown option.
    for (const bool_key& k : bool_keys) {
        if (l.key == k.key) {
            l.options.*k.member = read_bool(l.value, l.options.*k.member);
            return true;
        }
    }
    for (const int_key& k : int_keys) {
        if (l.key == k.key) {
            apply_int_key(l, k);
            return true;
        }
    }
    for (const colour_key& k : colour_keys) {
        if (l.key == k.key) {
            apply_colour_key(l, k);
            return true;
        }
    }
    for (const brand_key& k : brand_keys) {
        if (l.key == k.key) {
            l.options.*k.member = parse_highlight(l.value);
            return true;
        }
    }
    for (const word_key& k : word_keys) {
        if (l.key == k.key) {
            apply_word_key(l, k);
            return true;
        }
    }
    for (const pattern_list_key& k : pattern_list_keys) {
        if (l.key == k.key) {
            append_vector(l.options.*k.member, split_string(",", l.value));
            return true;
        }
    }
    for (const special_key& k : special_keys) {
        if (l.key == k.key) {
            k.rule(l);
            return true;
        }
    }
    return false;
}

void report_untrusted_path_option(const std::string& key) {
    std::fprintf(stderr, "Option '%s' cannot be set by an untrusted script.\n", key.c_str());
}

// The line that one item of an "opt" value stands for.
std::string option_list_item_line(const std::string& item) {
    // The colon is looked for before the "!". So "name:!x" gives "name = !x", "!auto_list" gives
    // "auto_list = false" and "auto_list" gives "auto_list = true". Only the first colon is
    // replaced: "opt:a:b" becomes "opt = a:b", whose item in turn becomes "a = b".
    const std::string::size_type colon = item.find(':');
    if (colon != std::string::npos)
        return item.substr(0, colon) + " = " + item.substr(colon + 1);
    if (!item.empty() && item[0] == '!')
        return item.substr(1) + " = false";
    return item + " = true";
}

// Each item is a line of its own, one level deeper; a line deeper than the bound is
// dropped with a complaint, so that "opt = opt:opt:..." cannot exhaust the stack.
void apply_option_list(const option_line& l) {
    if (l.depth >= max_option_nesting) {
        std::fprintf(stderr, "Option lines nested more than %d deep are ignored.\n", max_option_nesting);
        return;
    }
    // The items run with runscript false even when the outer line had it set. Inside a list
    // "lua_file" is therefore an unknown key, and unknown keys are dropped instead of going to
    // Lua.
    for (const std::string& item : split_string(",", l.value))
        handle_nested_option_line(l.options, option_list_item_line(item), false, l.depth + 1);
}

void handle_nested_option_line(option_values& options, std::string line, bool runscript, int depth) {
    // Only the first "=" divides the line, so the value may contain more of them. A line without
    // one is skipped in silence.
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos)
        return;

    option_line l(options, runscript);
    l.depth = depth;
    std::string key = trimmed_string(line.substr(0, equals));
    std::string value = line.substr(equals + 1);

    // The mark of "+=", "-=" or ":=" is the last character left of the "=". From "note_items += x"
    // comes the key "note_items +"; the mark is removed, and the blank before it needs a second
    // trim.
    if (!key.empty() && key.back() == '+') {
        l.adding = true;
        key.pop_back();
        strip_whitespace(key);
    } else if (!key.empty() && key.back() == '-') {
        l.removing = true;
        key.pop_back();
        strip_whitespace(key);
    } else if (!key.empty() && key.back() == ':') {
        // The ":=" form defines an alias and ends here, so it sets no option itself.
        key.pop_back();
        define_option_alias(options, strip_whitespace(key), strip_whitespace(value));
        return;
    }

    // Done before the cut at the dot, so the name an alias stands for may bring a subkey with it.
    // It also comes before the path check below, so an alias for "save_dir" is refused to an
    // untrusted script like the key itself.
    key = resolve_option_alias(options, key);

    const std::string::size_type dot = key.find('.');
    // The subkey is copied before the erase, which removes the dot and everything after it.
    // "colour.red" gives the key "colour" and the subkey "red"; a second dot would stay in the
    // subkey.
    if (dot != std::string::npos) {
        l.subkey = key.substr(dot + 1);
        key.erase(dot);
    }
    l.key = key;
    lowercase_in_place(strip_whitespace(l.key));
    lowercase_in_place(strip_whitespace(l.subkey));

    strip_whitespace(value);
    l.value_as_written = value;
    // Needs the finished key, without alias, subkey or capitals, because keeps_case compares
    // exactly.
    if (!keeps_case(l.key))
        lowercase_in_place(value);
    l.value = value;

    // Tested for each line that sets an option, whatever its depth, so an item inside "opt" is
    // held to it as well. It stands before apply_known_key, so a refused line has not changed any
    // setting.
    if (is_path_option_key(l.key) && lua_runs_untrusted_script()) {
        report_untrusted_path_option(l.key);
        return;
    }

    // Without runscript an unknown key is dropped here without a message.
    if (apply_known_key(l) || !runscript)
        return;

    // What Lua does not take is kept under its name, and a later line with the same key replaces
    // the text.
    if (!lua_takes_option(l.key, l.value_as_written)) {
        report_user_lua_error();
        options.named_options[l.key] = l.value_as_written;
    }
}

}  // namespace

// A line from outside starts at depth 0, so the items of its "opt" list are at depth 1.
void handle_option_line(option_values& options, std::string line, bool runscript) {
    handle_nested_option_line(options, std::move(line), runscript, 0);
}

// Starts at depth 1, as if the item stood inside an "opt" line, and never runs Lua for it.
void parse_option_list_item(option_values& options, const std::string& item) {
    handle_nested_option_line(options, option_list_item_line(item), false, 1);
}
