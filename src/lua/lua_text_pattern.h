// Search expressions: glob patterns joined by operators, run as a Lua function in the
// user's interpreter, and the Lua global pmatch that both they and scripts use.
#pragma once

#include <cstddef>
#include <string>

#include "lua/text_pattern.h"

struct lua_State;

// A search expression such as "sword && !!cursed". It becomes a Lua function named
// "__ch_stash_search_<n>" at its first test; one that does not compile stays invalid.
class lua_text_pattern : public base_pattern {
public:
    explicit lua_text_pattern(const std::string& expression);
    // Removes the Lua function.
    ~lua_text_pattern() override;
    // Each object owns its Lua function.
    lua_text_pattern(const lua_text_pattern&) = delete;
    lua_text_pattern& operator=(const lua_text_pattern&) = delete;

    bool is_valid() const override;
    bool matches(const std::string& text) const override;

    const std::string& function_name() const { return lua_fn_name; }

private:
    bool translate() const;

    mutable bool translated = false;
    mutable bool isvalid = true;
    std::string pattern;
    std::string lua_fn_name;
};

// The text holds one of the operators "<<", ">>", "!!", "==", "^^", "&&" or "||".
bool is_lua_search_expression(const std::string& text);

// A glob match may take time in proportion to pattern length times text length; a match
// asked for by a script past this product is refused with a Lua error, so that no single
// call hangs the game.
inline constexpr double lua_glob_work_limit = 5e7;
// The product is also charged to the running call's instruction budget, one instruction
// for this many.
inline constexpr double lua_glob_cells_per_instruction = 16;
// Raises that error when the lengths are past the limit, and charges the work (which may
// raise the runaway stop); call it before any C++ object lives.
void check_lua_glob_work(lua_State* ls, std::size_t pattern_length, std::size_t text_length);

// Registers the global pmatch (pattern, text, checkcase): whether the glob matches.
void open_pmatch(lua_State* ls);

// Compiled patterns kept by pmatch (at most 101); for tests.
std::size_t pmatch_cache_entries();
