/*
 * Replaces rep, find, match, gmatch and gsub in Lua's string table with versions whose work is
 * limited or counted. The four searching functions share one course: begin_lua_match sets up a
 * match state, the capture level is reset before each attempt by the pattern matcher, and
 * charge_lua_match accounts for the steps once the search is over. Repetition needs no match state
 * and checks the final size before it builds anything. The string library has to be open already,
 * since without its table nothing is installed.
 */
#include "lua/lua_bounded_strings.h"

#include <cctype>
#include <cstring>

#include <lua.hpp>

#include "lua/lua_pattern_matcher.h"

// Everything here is plain data: Lua errors unwind these frames without destructors.
namespace {

// A pattern with none of these characters can be looked for as plain text, which find does without
// the matcher.
constexpr const char* specials = "^$*+?.([%-";

// Turns a negative position into one counted from the end: for length 5, -1 becomes 5 and -7
// becomes -1, which is returned as 0. Positive positions pass through even beyond the length, so
// the caller must clamp them.
std::ptrdiff_t relative_position(lua_Integer position, std::size_t length) {
    if (position < 0)
        position += static_cast<lua_Integer>(length) + 1;
    return position >= 0 ? static_cast<std::ptrdiff_t>(position) : 0;
}

int find_or_match(lua_State* ls, bool find, lua_match_state& ms) {
    std::size_t l1, l2;
    const char* s = luaL_checklstring(ls, 1, &l1);
    const char* p = luaL_checklstring(ls, 2, &l2);
    std::ptrdiff_t init = relative_position(luaL_optinteger(ls, 3, 1), l1) - 1;
    // Keeps the zero-based start within 0 to l1. The end itself is allowed, because an empty match
    // can still succeed there: for length 5, position 9 starts at offset 5.
    if (init < 0)
        init = 0;
    else if (static_cast<std::size_t>(init) > l1)
        init = static_cast<std::ptrdiff_t>(l1);
    begin_lua_match(ms, ls, s, l1);
    if (find && (lua_toboolean(ls, 4) || !std::strpbrk(p, specials))) {
        if (const char* found = lua_find_plain(ms, s + init, l1 - static_cast<std::size_t>(init), p, l2)) {
            lua_pushinteger(ls, found - s + 1);
            // Start and end are one-based and inclusive: "ll" in "hello" is found at offset 2 and
            // gives 3, 4.
            lua_pushinteger(ls, static_cast<lua_Integer>(found - s + static_cast<std::ptrdiff_t>(l2)));
            return 2;
        }
    } else {
        // The anchor ties the match to the start position given by init, not to the beginning of
        // the text, and lets the loop below run just once.
        const bool anchor = *p == '^';
        if (anchor)
            p++;
        const char* s1 = s + init;
        do {
            // Captures counted during a failed attempt must not carry over to the next start.
            ms.level = 0;
            if (const char* res = lua_pattern_match(ms, s1, p)) {
                if (find) {
                    lua_pushinteger(ls, s1 - s + 1);
                    // res points one past the match, so its zero-based offset is already the
                    // one-based index of the last matched character.
                    lua_pushinteger(ls, res - s);
                    return push_lua_captures(ms, nullptr, nullptr) + 2;
                }
                return push_lua_captures(ms, s1, res);
            }
        } while (s1++ < ms.src_end && !anchor);
    }
    lua_pushnil(ls);
    return 1;
}

// The results of one search, its steps charged.
int charged_find_or_match(lua_State* ls, bool find) {
    lua_match_state ms;
    const int results = find_or_match(ls, find, ms);
    // Found or not, a search that returns comes through here, which is why the state is made in
    // this function and passed down.
    charge_lua_match(ms);
    return results;
}

int bounded_find(lua_State* ls) {
    return charged_find_or_match(ls, true);
}

int bounded_match(lua_State* ls) {
    return charged_find_or_match(ls, false);
}

// One step of the iterator. Its upvalues are the text, the pattern and the offset where the next
// search begins. A leading '^' is not stripped here, unlike in find, match and gsub.
int gmatch_step(lua_State* ls) {
    std::size_t length;
    const char* s = lua_tolstring(ls, lua_upvalueindex(1), &length);
    const char* p = lua_tostring(ls, lua_upvalueindex(2));
    lua_match_state ms;
    begin_lua_match(ms, ls, s, length);
    for (const char* src = s + static_cast<std::size_t>(lua_tointeger(ls, lua_upvalueindex(3))); src <= ms.src_end;
         src++) {
        ms.level = 0;
        if (const char* e = lua_pattern_match(ms, src, p)) {
            lua_Integer next = e - s;
            // Without this the same empty match would repeat forever. Over "ab", "x*" matches at
            // offsets 0, 1 and 2; the stored offset 3 then lies past the end, and the next step
            // returns nothing, which ends a for loop.
            if (e == src)
                next++;  // an empty match: go on at least one position
            lua_pushinteger(ls, next);
            lua_replace(ls, lua_upvalueindex(3));
            const int results = push_lua_captures(ms, src, e);
            charge_lua_match(ms);
            return results;
        }
    }
    charge_lua_match(ms);
    return 0;
}

int bounded_gmatch(lua_State* ls) {
    luaL_checkstring(ls, 1);
    luaL_checkstring(ls, 2);
    // Drops extra arguments so that the closure takes exactly text, pattern and offset 0, in the
    // order gmatch_step reads them.
    lua_settop(ls, 2);
    lua_pushinteger(ls, 0);
    lua_pushcclosure(ls, gmatch_step, 3);
    return 1;
}

void add_replacement_text(lua_match_state& ms, luaL_Buffer& b, const char* s, const char* e) {
    std::size_t l;
    const char* text = lua_tolstring(ms.ls, 3, &l);
    for (std::size_t i = 0; i < l; i++) {
        if (text[i] != '%') {
            luaL_addchar(&b, text[i]);
            continue;
        }
        i++;
        const char c = i < l ? text[i] : '\0';
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            luaL_addchar(&b, c);
        } else if (c == '0') {
            luaL_addlstring(&b, s, static_cast<std::size_t>(e - s));
        } else {
            // Captures are numbered from 0 inside, so %2 asks for capture 1.
            push_lua_capture(ms, c - '1', s, e);
            luaL_addvalue(&b);
        }
    }
}

// Text is written straight to the buffer. A function, called with the captures, or a table,
// indexed by the first capture, leaves one value on the stack, which luaL_addvalue takes off at
// the end.
void add_replacement(lua_match_state& ms, luaL_Buffer& b, const char* s, const char* e) {
    lua_State* ls = ms.ls;
    switch (lua_type(ls, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
        add_replacement_text(ms, b, s, e);
        return;
    case LUA_TFUNCTION: {
        lua_pushvalue(ls, 3);
        const int n = push_lua_captures(ms, s, e);
        lua_call(ls, n, 1);
        break;
    }
    case LUA_TTABLE:
        push_lua_capture(ms, 0, s, e);
        lua_gettable(ls, 3);
        break;
    }
    // False or nil keeps the matched text; gsub has already counted it as a substitution.
    if (!lua_toboolean(ls, -1)) {
        lua_pop(ls, 1);
        lua_pushlstring(ls, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(ls, -1)) {
        luaL_error(ls, "invalid replacement value (a %s)", luaL_typename(ls, -1));
    }
    luaL_addvalue(&b);
}

int bounded_gsub(lua_State* ls) {
    std::size_t length;
    const char* src = luaL_checklstring(ls, 1, &length);
    const char* p = luaL_checkstring(ls, 2);
    const int replacement = lua_type(ls, 3);
    // An empty match can occur before each character and once at the end, so length + 1 is enough
    // for a whole text. A limit of 0 or less returns the text unchanged with count 0.
    const int max_substitutions = luaL_optint(ls, 4, static_cast<int>(length + 1));
    luaL_argcheck(ls,
                  replacement == LUA_TNUMBER || replacement == LUA_TSTRING || replacement == LUA_TFUNCTION ||
                      replacement == LUA_TTABLE,
                  3, "string/function/table expected");
    const bool anchor = *p == '^';
    if (anchor)
        p++;
    luaL_Buffer b;
    luaL_buffinit(ls, &b);
    lua_match_state ms;
    begin_lua_match(ms, ls, src, length);
    int n = 0;
    while (n < max_substitutions) {
        ms.level = 0;
        const char* e = lua_pattern_match(ms, src, p);
        if (e) {
            n++;
            add_replacement(ms, b, src, e);
        }
        // A match with length is skipped over; otherwise one character is copied so the loop moves
        // on. Replacing "b*" by "-" in "abc" gives "-a--c-" with 4 substitutions.
        if (e && e > src)
            src = e;
        else if (src < ms.src_end)
            luaL_addchar(&b, *src++);
        else
            break;
        if (anchor)
            break;
    }
    // Adds what the limit or the anchor left unvisited; after a full pass this is nothing.
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.src_end - src));
    luaL_pushresult(&b);
    lua_pushinteger(ls, n);
    charge_lua_match(ms);
    return 2;
}

int bounded_rep(lua_State* ls) {
    std::size_t length;
    const char* s = luaL_checklstring(ls, 1, &length);
    const int n = luaL_checkint(ls, 2);
    // Returning early also keeps n from being zero or negative in the division below.
    if (n <= 0 || length == 0) {
        lua_pushliteral(ls, "");
        return 1;
    }
    // Dividing avoids a product that could overflow. Were the limit 1000 and n 3, length 333 would
    // pass and 334 would be refused.
    if (length > lua_string_size_limit / static_cast<std::size_t>(n))
        return luaL_error(ls, "resulting string too large");
    luaL_Buffer b;
    luaL_buffinit(ls, &b);
    for (int i = 0; i < n; ++i)
        luaL_addlstring(&b, s, length);
    luaL_pushresult(&b);
    return 1;
}

}  // namespace

// Entries are overwritten in the existing table, so its other functions remain, and a function
// value copied out earlier is still the former one.
void bound_string_library(lua_State* ls) {
    const luaL_Reg functions[] = {
        {"rep", bounded_rep},       {"find", bounded_find}, {"match", bounded_match},
        {"gmatch", bounded_gmatch}, {"gsub", bounded_gsub}, {nullptr, nullptr},
    };
    lua_getglobal(ls, LUA_STRLIBNAME);
    if (lua_istable(ls, -1)) {
        luaL_openlib(ls, nullptr, functions, 0);
        // The old name of gmatch, where the library still has it.
        lua_getfield(ls, -1, "gfind");
        // The alias is replaced only where it exists, so the name is not introduced into a library
        // that lacks it.
        const bool has_gfind = !lua_isnil(ls, -1);
        lua_pop(ls, 1);
        if (has_gfind) {
            lua_pushcfunction(ls, bounded_gmatch);
            lua_setfield(ls, -2, "gfind");
        }
    }
    lua_pop(ls, 1);
}
