// Readers of the value texts that several option keys share, and the setters that apply them.
#pragma once

#include <string>
#include <vector>

#include "options/option_values.h"

// Values compare exactly and case-sensitively; the key parser decides about lower case.

// "true", "1", "yes" and "false", "0", "no"; any other text gives current.
bool read_bool(const std::string& text, bool current);
// 0 for a true word, -1 for a false word, the number after prefix for a text that begins
// with it; any other text gives current.
int read_bool_or_number(const std::string& text, int current, const std::string& prefix);

// A brand: 0 none, 1-6 the named attributes, colour * 256 + 7 for "hi:colour".
// Complains on the error stream about a text it cannot read, and gives 0.
int parse_highlight(const std::string& text);
// A colour, 15 default, 16 alternate, 17 mute, 18 plain; -1 for anything else.
int parse_channel_setting(const std::string& text);
// The explore-stop flags of a comma-separated list.
int read_explore_stop_conditions(const std::string& text);

// Start-up choices.
int parse_weapon_choice(const std::string& text);
int parse_book_choice(const std::string& text);
// Lower-cases text in place; 0 for no god, 100 for "random".
int parse_god_choice(std::string& text);
// A letter, abbreviation or name of a species or class; the letter, or 0 when none matches.
char parse_race_choice(const std::string& text);
char parse_class_choice(const std::string& text);

// "you" 0, "friend" 1, "other" 2, else -1.
int kill_category_by_name(const std::string& text);
// The flag of one kind of fired item; 0 when unknown.
unsigned fire_item_flag(const std::string& word);

// "channel:pattern" or "any:pattern" for one channel, else the whole text on any channel.
message_filter parse_message_filter(const std::string& text);

// Setters on an options record.
void add_message_colour_mappings(option_values& options, const std::string& value);
void add_message_colour_mapping(option_values& options, const std::string& rule);
void add_menu_sort_condition(option_values& options, const std::string& rule);
void set_fire_order(option_values& options, const std::string& value);
// Appends the fields (empty ones too), or with add false removes the first equal entry of each.
void new_dump_fields(option_values& options, const std::string& value, bool add);
void set_kill_map(option_values& options, const std::string& from, const std::string& to);
// The force interrupt stays set whatever the value says.
void set_activity_interrupts(option_values& options, const std::string& activity,
                             const std::string& value, bool append, bool remove);
// An interrupt keyword, or "interrupt_" and an activity whose current set is copied.
void add_interrupt(const option_values& options, interrupt_set& target, const std::string& word);
void clear_interrupt_set(interrupt_set& set);
void reset_startup_options(option_values& options);
void define_option_alias(option_values& options, const std::string& alias, const std::string& target);
std::string resolve_option_alias(const option_values& options, const std::string& key);

using option_list_setter = void (*)(option_values&, const std::string&);
// The setter on each non-empty piece of the value, in order.
void apply_to_list_items(option_values& options, const std::string& value,
                         const std::string& separator, option_list_setter setter);

template <typename Dest, typename Source>
void append_vector(std::vector<Dest>& dest, const std::vector<Source>& source) {
    for (const Source& item : source)
        dest.emplace_back(item);
}
