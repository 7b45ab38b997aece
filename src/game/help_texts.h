// The fixed texts of the help screens, in colour-tagged markup, one screen line per line.
#pragma once

#include <array>
#include <string>

// The help menu beside the manual's contents on the first page of the full help.
extern const char* const help_menu_text;
// The manual's table of contents; its keys are the manual's section hotkeys.
extern const char* const manual_contents_text;

// The fifteen blocks of the command list: 1 to 7 go in the first column, 8 to 15 in the second.
extern const std::array<std::string, 15> command_list_blocks;

extern const char* const targeting_help_text;
extern const char* const missile_help_text;
extern const char* const interlevel_travel_depth_help_text;
extern const char* const interlevel_travel_branch_help_text;
extern const char* const level_map_help_text;

// The tutorial's item list, with the map glyphs of books and of staves put in as given.
std::string tutorial_items_help_text(const std::string& book_glyph, const std::string& staff_glyph);
extern const char* const tutorial_commands_help_text;
