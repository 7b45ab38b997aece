// The string functions that a single call could otherwise keep busy for seconds or without
// end: string.rep is capped in size, and Lua's pattern functions (find, match, gmatch,
// gsub) run on a matcher of our own that keeps Lua's rules but spends a step budget.
#pragma once

#include <cstddef>

struct lua_State;

// string.rep refuses a longer result.
inline constexpr std::size_t lua_string_size_limit = 16 << 20;
// A matcher call may take this many steps, plus the per-byte allowance over its subject:
// time linear in the text is always granted, a backtracking explosion is refused.
inline constexpr long long lua_pattern_base_steps = 1000000;
inline constexpr long long lua_pattern_steps_per_byte = 64;
// Nested quantifiers and captures deeper than this are refused (C stack).
inline constexpr int lua_pattern_depth_limit = 200;

// The message of a call that ran out of steps.
inline constexpr const char* lua_pattern_budget_error = "pattern too complex";

// Replaces rep, find, match, gmatch and gsub in the string table (and so in the string
// methods) of ls.
void bound_string_library(lua_State* ls);
