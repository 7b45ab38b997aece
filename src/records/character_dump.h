// The character dump: its sections in the order the options give, the user's Lua sections,
// and the text and map files in the dump directory.
#pragma once

#include <string>

#include "records/dump_params.h"

// The dump named base (cleaned into a file name) in the dump directory; entry is the score
// entry of a game that has ended, else null. False when a file could not be written.
bool write_character_dump(const std::string& base, bool show_prices, bool full_id, const score_entry* entry);

// Appends the section named params.section: a built-in one, or else the user's Lua
// function of that exact name.
void run_dump_section(dump_params& params);
// The text of the user's Lua function named params.section, or "Lua dump error: " and its error.
void dump_lua_section(dump_params& params);

// params.text as path base + ".txt" and the level's map as + ".map"; false when either failed.
bool write_dump_files(const std::string& base, dump_params& params);
// The directory of dump files: empty, or ending in '/'.
std::string dump_directory();

// The plain-character picture of the known cells of the level, rows laid half a cell apart.
std::string dump_map_text();
// dump_map_text as the file path; false when it could not be written.
bool dump_map_file(const std::string& path);
