// The help screens: the full help with the command list and the documentation files, where
// single keys jump to sections, and the shorter key lists shown the same way.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ui/formatted_text.h"

class formatted_scroller;

// A documentation file appended to the full help, with the hotkey of its first line and
// whether the headings after its separator lines get hotkeys.
struct help_document {
    const char* file_name;
    int first_hotkey;
    bool auto_hotkeys;
};
extern const std::array<help_document, 5> help_documents;

// The line before a section heading of a documentation file starts with this.
inline constexpr const char* help_section_separator =
    "------------------------------------------------------------------------";

// The path of a documentation file; empty when there is none.
using help_file_finder = std::function<std::string(const std::string& name)>;
// Finds the file in the data directories.
std::string find_help_file(const std::string& name);

// Builds the help scroller and shows it until the player leaves; a hotkey other than 0
// starts at the first line carrying it.
void show_keyhelp_menu(const std::vector<formatted_text>& lines, bool with_manual, bool easy_exit, int hotkey);
// Fills the scroller as show_keyhelp_menu shows it: with the manual, the first page is the
// help menu (one screen exactly), then the lines ('?' on the first), then each file. A file
// that is missing or unreadable is replaced by one line saying so, which carries its key.
void build_keyhelp_menu(formatted_scroller& menu, const std::vector<formatted_text>& lines, bool with_manual,
                        const help_file_finder& find);

// Appends a text file one screen below what precedes it, one entry per line (lines over 199
// bytes continue in the next entry); headings get white subtitle entries with hotkeys. A read
// error ends the file with a line saying so.
void add_file_to_scroller(FILE* file, formatted_scroller& menu, int first_hotkey, bool auto_hotkeys);

// The command list laid out in two columns.
std::vector<formatted_text> command_list_lines();
// The full help; hotkey 0 starts at the top.
void list_commands(int hotkey);

// The tutorial's one-page list.
void show_tutorial_help();
// The targeting and missile keys.
void show_targeting_help();
// One markup text as a help screen that any unused key leaves.
void show_specific_help(const std::string& markup);
void show_interlevel_travel_depth_help();
void show_interlevel_travel_branch_help();
void show_level_map_help();

// ':' during a game shows the notes and gives -1 (the key is used); any other key is returned.
int help_menu_key_filter(int key);
// Drops every conditional block.
bool reject_all_tags(const std::string& tag);
