/*
 * Turns the text of option values into the numbers, letters, filters and lists that an options
 * record holds. One group of functions maps a word to a value, mostly with a fixed fallback or the
 * current value for an unknown word. The other group changes the record passed in, often by
 * splitting a list and sending its pieces through the first group. Unknown words are skipped or
 * reported on stderr, so the rest of a list is still read. Several setters append to or copy from
 * what the record already holds, so the order of calls affects the result.
 */
#include "options/option_value_syntax.h"

#include <cstdio>

#include "core/string_util.h"
#include "core/text_helpers.h"
#include "names/activity_kinds.h"
#include "names/class_by_name.h"
#include "options/colour_names.h"
#include "names/species.h"
#include "names/god_names.h"
#include "ui/menu_sort.h"

namespace {

// Fills the low byte of a coloured highlight, with the colour in the bits above it. It must differ
// from the plain highlight values 1 to 6.
constexpr int highlight_kind = 7;

// The comparators of a condition that names none.
const char* const default_sort_fields = "equipped, basename, qualname, curse, qty";

}  // namespace

// Matching is exact and case-sensitive; other text, including an empty one, leaves the setting at
// current.
bool read_bool(const std::string& text, bool current) {
    if (text == "true" || text == "1" || text == "yes")
        return true;
    if (text == "false" || text == "0" || text == "no")
        return false;
    return current;
}

// Folds a switch and a number into one int: yes words give 0, no words give -1, and prefix plus
// digits gives the number. With prefix "auto:", "auto:5" gives 5. The prefix must not be empty,
// because every text starts with an empty one and the number would then replace the result of the
// words.
int read_bool_or_number(const std::string& text, int current, const std::string& prefix) {
    int result = current;
    if (text == "true" || text == "1" || text == "yes")
        result = 0;
    if (text == "false" || text == "0" || text == "no")
        result = -1;
    if (text.starts_with(prefix))
        result = leading_int(text.c_str() + prefix.size());
    return result;
}

// Returns 0 both for "none" and for text it can't read; only the latter is reported. A coloured
// form packs two values, so colour 4 gives 4 * 256 + 7 = 1031.
int parse_highlight(const std::string& text) {
    if (text == "standout")
        return 1;
    if (text == "bold")
        return 2;
    if (text == "blink")
        return 3;
    if (text == "underline")
        return 4;
    if (text == "reverse")
        return 5;
    if (text == "dim")
        return 6;
    if (text.starts_with("hi:") || text.starts_with("hilite:") || text.starts_with("highlight:")) {
        const int colour = str_to_colour(text.substr(text.find(':') + 1), -1, true);
        if (colour == -1) {
            std::fprintf(stderr, "Bad highlight string -- %s\n", text.c_str());
            return 0;
        }
        return colour * 256 + highlight_kind;
    }
    if (text != "none")
        std::fprintf(stderr, "Bad colour -- %s\n", text.c_str());
    return 0;
}

// Colour names are tried before the special words, so a word that is both counts as a colour. -1
// tells the caller that the text is neither.
int parse_channel_setting(const std::string& text) {
    const int colour = str_to_colour(text, -1, true);
    if (colour != -1)
        return colour;
    if (text == "mute")
        return MSGCOL_MUTED;
    if (text == "plain" || text == "off")
        return MSGCOL_PLAIN;
    if (text == "default" || text == "on")
        return MSGCOL_DEFAULT;
    if (text == "alternate")
        return MSGCOL_ALTERNATE;
    return -1;
}

// Builds the mask from zero rather than adding to an earlier one: "items,shop" gives 0x01 | 0x10 =
// 0x11. Unknown words add no bit.
int read_explore_stop_conditions(const std::string& text) {
    int conditions = 0;
    for (const std::string& word : split_string(",", text)) {
        if (word == "item" || word == "items")
            conditions |= 0x01;
        else if (word == "pickup")
            conditions |= 0x02;
        else if (word == "greedy_pickup" || word == "greedy pickup")
            conditions |= 0x04;
        else if (word == "stair" || word == "stairs")
            conditions |= 0x08;
        else if (word == "shop" || word == "shops")
            conditions |= 0x10;
        else if (word == "altar" || word == "altars")
            conditions |= 0x20;
    }
    return conditions;
}

// Unmatched text gives 1000, the same value reset_startup_options stores.
int parse_weapon_choice(const std::string& text) {
    if (text == "shortsword" || text == "short sword")
        return 5;
    if (text == "mace")
        return 1;
    if (text == "spear")
        return 11;
    if (text == "trident")
        return 37;
    if (text == "hand axe" || text == "handaxe")
        return 9;
    if (text == "random")
        return 1001;
    return 1000;
}

// Unmatched text gives 0, which is also the value after reset_startup_options.
int parse_book_choice(const std::string& text) {
    if (text == "fire" || text == "flame")
        return 1;
    if (text == "cold" || text == "ice")
        return 2;
    if (text == "summ" || text == "summoning")
        return 3;
    if (text == "random")
        return 4;
    return 0;
}

// Lowercases the caller's string itself, so the caller sees the changed text afterwards. The names
// are lowercased too, which makes the comparison ignore case. Unknown text ends as GOD_NONE, just
// like empty text.
int parse_god_choice(std::string& text) {
    lowercase_in_place(text);
    if (text.empty())
        return GOD_NONE;
    if (text == "random")
        return GOD_RANDOM;
    for (int god = GOD_NONE; god < NUM_GODS; ++god)
        if (lowercase_copy(god_name(god, false)) == text)
            return god;
    return GOD_NONE;
}

// A single character is taken as the menu letter and returned unchecked. Two characters are tried
// as an abbreviation first, then as a name like longer text. The result is 0 if no selectable
// species is found.
char parse_race_choice(const std::string& text) {
    if (text.size() == 1)
        return text[0];
    int species = -1;
    if (text.size() == 2)
        species = species_by_abbreviation(text);
    if (species == -1)
        species = species_by_name(text);
    // An unknown name arrives here as -1, so species_is_selectable has to reject that value as
    // well.
    if (!species_is_selectable(species))
        return 0;
    // The letters skip the later draconian colours.
    if (species > 16)
        species -= 11;
    // Species count from 1 and letters from index 0. Species 16 uses index 15, and species 28
    // becomes 17 and uses index 16, directly after it.
    return index_to_letter(species - 1);
}

// Follows the same steps as parse_race_choice, but classes count from 0, so the number is the
// letter index without a shift.
char parse_class_choice(const std::string& text) {
    if (text.size() == 1)
        return text[0];
    int cls = -1;
    if (text.size() == 2)
        cls = class_by_abbreviation(text);
    if (cls == -1)
        cls = class_by_name(text);
    if (cls < 0)
        return 0;
    return index_to_letter(cls);
}

// The results index kill_map and are also stored in it; -1 must be caught before either use.
int kill_category_by_name(const std::string& text) {
    if (text == "you")
        return 0;
    if (text == "friend")
        return 1;
    if (text == "other")
        return 2;
    return -1;
}

// Each kind has its own bit, so set_fire_order can join alternatives with OR. 0 marks an unknown
// word and leaves a mask unchanged.
unsigned fire_item_flag(const std::string& word) {
    if (word == "launcher")
        return 0x001;
    if (word == "dart")
        return 0x002;
    if (word == "stone")
        return 0x004;
    if (word == "dagger")
        return 0x008;
    if (word == "javelin")
        return 0x010;
    if (word == "spear")
        return 0x020;
    if (word == "hand axe" || word == "handaxe" || word == "axe")
        return 0x040;
    if (word == "club")
        return 0x080;
    if (word == "rock")
        return 0x100;
    if (word == "net")
        return 0x200;
    return 0;
}

// Text before the first colon counts as a channel only if it names one or is "any"; otherwise the
// whole text, colon included, is the pattern. A colon in first place is therefore part of the
// pattern too.
message_filter parse_message_filter(const std::string& text) {
    const std::string::size_type colon = text.find(':');
    if (colon != std::string::npos && colon > 0) {
        const std::string prefix = text.substr(0, colon);
        const int channel = str_to_channel(prefix);
        // "any" needs its own test because -1 stands both for an unknown name and for every
        // channel.
        if (channel != -1 || prefix == "any")
            return message_filter(channel, trimmed_string(text.substr(colon + 1)));
    }
    return message_filter(text);
}

void add_message_colour_mappings(option_values& options, const std::string& value) {
    for (const std::string& rule : split_string(",", value))
        add_message_colour_mapping(options, rule);
}

void add_message_colour_mapping(option_values& options, const std::string& rule) {
    // The part after the colour may hold a colon of its own, as in "red:any:text", so it has to
    // stay in one piece for parse_message_filter.
    const std::vector<std::string> pieces = split_string(":", rule, true, true, 1);
    if (pieces.size() < 2)
        return;
    const int colour = pieces[0] == "mute" ? MSGCOL_MUTED : str_to_colour(pieces[0], -1, true);
    if (colour == -1)
        return;
    options.message_colour_mappings.push_back({parse_message_filter(pieces[1]), colour});
}

// Reads "menu:threshold:fields", where the menu and the fields may be left out.
// "pickup:auto:5:basename" gives menu type 2, threshold 5 and the one field basename. The menu
// prefix is removed first, or its colon would be taken for the end of the threshold.
void add_menu_sort_condition(option_values& options, const std::string& rule) {
    if (rule.empty())
        return;
    menu_sort_condition condition;
    std::string text = rule;

    static const struct {
        const char* prefix;
        int menu_type;
    } prefixes[] = {{"any:", -1}, {"inv:", 0}, {"drop:", 1}, {"pickup:", 2}};
    for (const auto& p : prefixes) {
        if (text.starts_with(p.prefix)) {
            condition.menu_type = p.menu_type;
            text.erase(0, std::string(p.prefix).size());
            break;
        }
    }

    const std::string auto_prefix = "auto:";
    // The search skips the colon inside "auto:", so in "auto:5:basename" it finds the one after
    // the 5.
    std::string::size_type colon = text.starts_with(auto_prefix) ? text.find(':', auto_prefix.size())
                                                                  : text.find(':');
    std::string threshold = colon == std::string::npos ? text : text.substr(0, colon);
    // An unreadable threshold keeps the starting value -1, and the condition is still stored, as
    // one that never sorts.
    condition.sort = read_bool_or_number(strip_whitespace(threshold), condition.sort, auto_prefix);
    std::string fields = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    if (fields.empty())
        fields = default_sort_fields;

    parse_menu_sort_spec(condition.comparators, fields);
    options.sort_menus.push_back(condition);
}

// Replaces the whole order. Each comma entry becomes one mask of equal alternatives:
// "launcher,dart/stone" stores 0x001 and then 0x006. Entries without a known word are dropped.
void set_fire_order(option_values& options, const std::string& value) {
    options.fire_order.clear();
    for (const std::string& entry : split_string(",", value)) {
        unsigned mask = 0;
        for (const std::string& alternative : split_string("/", entry))
            mask |= fire_item_flag(alternative);
        if (mask)
            options.fire_order.push_back(mask);
    }
}

// Adding does not look for duplicates, and removing takes out only the first match for each field
// named. Fields that are not in the list are ignored on removal.
void new_dump_fields(option_values& options, const std::string& value, bool add) {
    const std::vector<std::string> fields = split_string(",", value, true, true);
    for (const std::string& field : fields) {
        if (add) {
            options.dump_order.push_back(field);
            continue;
        }
        for (auto it = options.dump_order.begin(); it != options.dump_order.end(); ++it) {
            if (*it == field) {
                options.dump_order.erase(it);
                // The erase invalidates the iterator, so the loop must end here.
                break;
            }
        }
    }
}

// Both names must be known or nothing changes; "friend" to "you" sets kill_map[1] to 0.
void set_kill_map(option_values& options, const std::string& from, const std::string& to) {
    const int source = kill_category_by_name(from);
    const int target = kill_category_by_name(to);
    if (source != -1 && target != -1)
        options.kill_map[source] = target;
}

// Replaces the row by default, adds to it with append, and takes away from it with remove, which
// wins if both are set. An unknown activity leaves every row untouched.
void set_activity_interrupts(option_values& options, const std::string& activity,
                             const std::string& value, bool append, bool remove) {
    const int kind = activity_kind_by_name(activity);
    if (kind == NUM_ACTIVITIES) {
        std::fprintf(stderr, "Unknown delay: %s\n", activity.c_str());
        return;
    }
    interrupt_set& row = options.activity_interrupts[kind];
    const std::vector<std::string> words = split_string(",", value);
    if (!remove) {
        if (!append)
            clear_interrupt_set(row);
        for (const std::string& word : words)
            add_interrupt(options, row, word);
    } else {
        // The words are gathered in a separate set first, so a word that refers to another
        // activity removes all the interrupts set for that activity.
        interrupt_set removed;
        clear_interrupt_set(removed);
        for (const std::string& word : words)
            add_interrupt(options, removed, word);
        for (int i = 0; i < NUM_ACTIVITY_INTERRUPTS; ++i)
            if (removed[i])
                row[i] = false;
    }
    // Set last, so that neither clearing nor removal can leave it off.
    row[AI_FORCE_INTERRUPT] = true;
}

// Only turns entries on, so words can be applied one after another. The target may be a row of the
// same options record.
void add_interrupt(const option_values& options, interrupt_set& target, const std::string& word) {
    if (word.starts_with(interrupt_prefix)) {
        const std::string activity = word.substr(interrupt_prefix.size());
        const int kind = activity_kind_by_name(activity);
        if (kind == NUM_ACTIVITIES) {
            std::fprintf(stderr, "Unknown delay: %s\n", activity.c_str());
            return;
        }
        // A copy as it stands now: later changes of that activity do not follow.
        const interrupt_set source = options.activity_interrupts[kind];
        for (int i = 0; i < NUM_ACTIVITY_INTERRUPTS; ++i)
            if (source[i])
                target[i] = true;
        return;
    }
    const int interrupt = activity_interrupt_by_name(word);
    if (interrupt == NUM_ACTIVITY_INTERRUPTS) {
        std::fprintf(stderr, "Delay interrupt name \"%s\" not recognised.\n", word.c_str());
        return;
    }
    target[interrupt] = true;
}

void clear_interrupt_set(interrupt_set& set) {
    set.init(false);
}

void reset_startup_options(option_values& options) {
    options.race = 0;
    options.cls = 0;
    options.weapon = 1000;
    options.book = 0;
    options.random_pick = false;
    options.chaos_knight = 0;
    options.death_knight = 0;
    options.priest = 0;
}

// A second definition of the same alias replaces the first.
void define_option_alias(option_values& options, const std::string& alias, const std::string& target) {
    options.option_aliases[alias] = target;
}

// Looks up one step only: with a to b and b to c defined, a gives b. A key without an alias comes
// back unchanged.
std::string resolve_option_alias(const option_values& options, const std::string& key) {
    const auto found = options.option_aliases.find(key);
    return found == options.option_aliases.end() ? key : found->second;
}

// The setter runs once per piece, in text order, and sees the changes made by earlier pieces.
void apply_to_list_items(option_values& options, const std::string& value,
                         const std::string& separator, option_list_setter setter) {
    for (const std::string& piece : split_string(separator, value))
        setter(options, piece);
}
