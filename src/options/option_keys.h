// Applying one option line ("key = value") to an options record: the option keys and their effects.
#pragma once

#include <string>

#include "options/option_values.h"

// runscript is true only on the reading with Lua enabled and for text from Lua; it lets
// "lua_file" run and unknown keys reach Lua and the named options. A line without "=" is
// ignored; complaints go to the error stream and never stop a reading.
void handle_option_line(option_values& options, std::string line, bool runscript);

// How deep "opt" lines may nest ("opt = opt:opt:key" is two levels below its line).
inline constexpr int max_option_nesting = 8;

// One item of an "opt" value: "key" is "key = true", "!key" is "key = false" and
// "key:value" is "key = value"; applied with runscript false.
void parse_option_list_item(option_values& options, const std::string& item);
