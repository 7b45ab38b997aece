// Lua 5.1's pattern matching (the rules of string.find, match, gmatch and gsub) on a
// matcher of our own that spends a step budget and limits its recursion, so that no
// pattern keeps one call busy without end. Plain data only: Lua errors may unwind it.
#pragma once

#include <cstddef>

struct lua_State;

// A call may take this many steps, plus the per-byte allowance over its subject: time
// linear in the text is always granted, a backtracking explosion is refused.
inline constexpr long long lua_pattern_base_steps = 1000000;
inline constexpr long long lua_pattern_steps_per_byte = 64;
// Nested quantifiers and captures deeper than this are refused (C stack).
inline constexpr int lua_pattern_depth_limit = 200;
// The message of a call past either bound.
inline constexpr const char* lua_pattern_budget_error = "pattern too complex";

// The steps are also charged to the running call's instruction budget (charge_work), this
// many for one VM instruction, in chunks, so that a loop of calls meets the runaway stop.
inline constexpr long long lua_pattern_steps_per_instruction = 1;
inline constexpr long long lua_pattern_charge_chunk = 65536;

inline constexpr int lua_pattern_max_captures = 32;

struct lua_pattern_capture {
    const char* init;
    std::ptrdiff_t len;
};

struct lua_match_state {
    lua_State* ls;
    const char* src_init;
    const char* src_end;
    int level;
    int depth;
    long long steps_left;
    long long steps_uncharged;
    lua_pattern_capture captures[lua_pattern_max_captures];
};

// A match over the subject s of that length, with a fresh budget.
void begin_lua_match(lua_match_state& ms, lua_State* ls, const char* s, std::size_t length);
// Charges the steps not charged yet; each bounded function calls it before it returns.
void charge_lua_match(lua_match_state& ms);
// Where a match of pattern p that starts at s ends, or null; raises Lua's errors for a
// malformed pattern and the budget error. Captures are in ms.
const char* lua_pattern_match(lua_match_state& ms, const char* s, const char* p);
// Capture i of the last match (the whole match s..e when there are none), as Lua pushes it.
void push_lua_capture(lua_match_state& ms, int i, const char* s, const char* e);
// Every capture (or the whole match when s is not null and there are none); the count.
int push_lua_captures(lua_match_state& ms, const char* s, const char* e);
// A plain search for p in s, its comparisons paid for from the budget.
const char* lua_find_plain(lua_match_state& ms, const char* s, std::size_t l1, const char* p, std::size_t l2);
