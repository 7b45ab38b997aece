// The string functions that a single call could otherwise keep busy for seconds or without
// end: string.rep is capped in size, and Lua's pattern functions (find, match, gmatch,
// gsub) run on our own matcher (lua_pattern_matcher.h), which spends a step budget.
#pragma once

#include <cstddef>

struct lua_State;

// string.rep refuses a longer result.
inline constexpr std::size_t lua_string_size_limit = 16 << 20;

// Replaces rep, find, match, gmatch and gsub in the string table (and so in the string
// methods) of ls.
void bound_string_library(lua_State* ls);
