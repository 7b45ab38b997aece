/*
 * Turns a search text with operators such as "&&" and "!!" into the source of a Lua function and
 * runs it on each text to be matched. The first validity check or match translates the pattern and
 * defines the function as a global of user_lua; later matches call it by name. That function calls
 * back into C++ through the global pmatch, which matches one glob and keeps compiled globs in a
 * cache shared by all interpreters. Matching work is bounded and charged to the running script
 * beforehand.
 */
#include "lua/lua_text_pattern.h"

#include <map>
#include <utility>

#include <lua.hpp>

#include "lua/lua_state_manager.h"

namespace {

// The two flags say on which sides an operator takes a glob: "&&" on both, "!!" after it, ">>"
// before it.
struct search_operator {
    const char* token;
    const char* lua;
    bool pattern_before;
    bool pattern_after;
};

// Tried in this order at each position.
constexpr search_operator search_operators[] = {
    {"<<", " ( ", false, true},
    {">>", " ) ", true, false},
    {"!!", " not ", false, true},
    {"==", " == ", true, true},
    {"^^", " ~= ", true, true},
    {"&&", " and ", true, true},
    {"||", " or ", true, true},
};

constexpr const char* search_white_space = " \r\n\t";
constexpr std::size_t pmatch_cache_limit = 100;
// Longer patterns are compiled for the one match and not kept: the cache stays small.
constexpr std::size_t pmatch_cached_length_limit = 1024;

// Numbers the Lua functions of search expressions.
unsigned long search_function_counter = 0;

// Keyed by the pattern and its case setting: a pattern compiled for one setting is never
// used for the other.
std::map<std::pair<std::string, bool>, basic_text_pattern>& pmatch_cache() {
    static std::map<std::pair<std::string, bool>, basic_text_pattern> cache;
    return cache;
}

// A string of nothing but white space becomes empty: the search gives npos, and erasing npos
// characters removes them all.
void trim_start(std::string& s) {
    s.erase(0, s.find_first_not_of(search_white_space));
}

void trim_end(std::string& s) {
    const std::size_t last = s.find_last_not_of(search_white_space);
    s.erase(last == std::string::npos ? 0 : last + 1);
}

// A Lua long string has no escapes, so backslashes and quotes in the glob reach pmatch unchanged.
void append_pmatch(std::string& expression, const std::string& glob) {
    expression += " pmatch([[" + glob + "]], text, false) ";
}

int lua_pmatch(lua_State* ls) {
    std::size_t pattern_length;
    const char* pattern = luaL_checklstring(ls, 1, &pattern_length);
    std::size_t text_length;
    const char* text = luaL_checklstring(ls, 2, &text_length);
    const bool checkcase = lua_isboolean(ls, 3) ? lua_toboolean(ls, 3) : true;
    // This and the argument checks above may leave by a Lua error, which can skip C++ destructors,
    // so they come before any string or pattern is built.
    check_lua_glob_work(ls, pattern_length, text_length);

    bool matched;
    if (pattern_length > pmatch_cached_length_limit) {
        const basic_text_pattern once(std::string(pattern, pattern_length), !checkcase);
        matched = once.matches(text, static_cast<int>(text_length));
    } else {
        auto& cache = pmatch_cache();
        std::pair<std::string, bool> key(std::string(pattern, pattern_length), checkcase);
        auto found = cache.find(key);
        if (found == cache.end()) {
            // Tested before the insertion, so the cache reaches 101 entries; the next new pattern
            // then empties it and is stored alone.
            if (cache.size() > pmatch_cache_limit)
                cache.clear();
            found = cache.emplace(key, basic_text_pattern(key.first, !checkcase)).first;
        }
        matched = found->second.matches(text, static_cast<int>(text_length));
    }
    lua_pushboolean(ls, matched);
    return 1;
}

}  // namespace

lua_text_pattern::lua_text_pattern(const std::string& expression)
    : pattern(expression), lua_fn_name("__ch_stash_search_" + std::to_string(search_function_counter++)) {}

lua_text_pattern::~lua_text_pattern() {
    if (translated && !lua_fn_name.empty()) {
        if (lua_State* ls = user_lua.manager_state()) {
            lua_pushnil(ls);
            user_lua.set_global(lua_fn_name.c_str());
        }
    }
}

// For example, "a && b" becomes pmatch([[a]], text, false) and pmatch([[b]], text, false).
bool lua_text_pattern::translate() const {
    // Nothing can be put inside a Lua long string that holds these; fails again each time.
    if (pattern.find("[[") != std::string::npos || pattern.find("]]") != std::string::npos)
        return false;

    std::string glob;
    std::string expression;
    const search_operator* last = nullptr;
    for (std::size_t i = 0; i < pattern.size();) {
        const search_operator* found = nullptr;
        for (const search_operator& op : search_operators) {
            if (pattern.compare(i, 2, op.token) == 0) {
                found = &op;
                break;
            }
        }
        if (!found) {
            glob += pattern[i++];
            continue;
        }
        // After ">>" the left side is already complete: in "<<a || b>> && c" the "&&" adds no
        // pmatch before itself.
        if (found->pattern_before && (!last || last->pattern_after)) {
            if (last)
                trim_start(glob);
            trim_end(glob);
            append_pmatch(expression, glob);
            glob.clear();
        }
        expression += found->lua;
        last = found;
        i += 2;
    }
    if (!last || last->pattern_after) {
        trim_start(glob);
        append_pmatch(expression, glob);
    }

    translated = true;
    const std::string source = "function " + lua_fn_name + "(text) return " + expression + " end";
    // Running the source just defines the function. An unclosed "<<a" fails here as a syntax
    // error, and the cleared isvalid prevents another try.
    if (user_lua.run_lua_string(source, "stash-search", 0) != 0) {
        translated = false;
        isvalid = false;
    }
    return translated;
}

bool lua_text_pattern::is_valid() const {
    if (translated)
        return isvalid;
    return isvalid && translate();
}

bool lua_text_pattern::matches(const std::string& text) const {
    if (isvalid && !translated)
        translate();
    if (!isvalid)
        return false;
    // A pattern refused for its long brackets leaves isvalid set but defines no function, so the
    // call gives the default, false.
    return user_lua.call_lua_predicate(false, lua_fn_name.c_str(), "s", text);
}

bool is_lua_search_expression(const std::string& text) {
    for (const search_operator& op : search_operators)
        if (text.find(op.token) != std::string::npos)
            return true;
    return false;
}

// Computed as double so that the product cannot overflow an integer. A pattern of 9 and a text of
// 99 bytes count as 10 * 100 = 1000 cells.
void check_lua_glob_work(lua_State* ls, std::size_t pattern_length, std::size_t text_length) {
    const double work = static_cast<double>(pattern_length + 1) * static_cast<double>(text_length + 1);
    if (work > lua_glob_work_limit)
        luaL_error(ls, "pattern and text too long to match");
    // The bound, not the work done: most matches take far less.
    lua_charge_work(ls, static_cast<long long>(work / lua_glob_cells_per_instruction));
}

// Translated functions look pmatch up by this global name when they run.
void open_pmatch(lua_State* ls) {
    lua_register(ls, "pmatch", lua_pmatch);
}

// Calling this also creates the cache, which close_user_lua_before_statics relies on.
std::size_t pmatch_cache_entries() {
    return pmatch_cache().size();
}
