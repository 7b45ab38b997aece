/*
 * Translates between Lua functions and the global names that hold them, in both directions. One
 * direction searches the globals and then the fields of global tables; the other splits a name at
 * its dot and looks it up. Both accept only identifier keys and use raw access, so a name that was
 * found can be split again without ambiguity and no metamethod runs.
 */
#include "leveldesign/lua_function_names.h"

#include <cctype>

#include <lua.hpp>

#include "lua/lua_stack_guard.h"
#include "lua/lua_state_manager.h"

namespace {

// Refusing dots matters: a global keyed "a.b" would otherwise be read back as field b of table a.
bool is_identifier(const char* text, std::size_t length) {
    if (length == 0 || std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (!std::isalnum(static_cast<unsigned char>(text[i])) && text[i] != '_')
            return false;
    return true;
}

// The identifier key at -2 when the value at -1 is the function at fn.
bool names_function(lua_State* ls, int fn, std::string& name) {
    // The type is tested before lua_tolstring, which would turn a number key into a string in
    // place and confuse lua_next.
    if (lua_type(ls, -2) != LUA_TSTRING || !lua_rawequal(ls, -1, fn))
        return false;
    std::size_t length;
    const char* key = lua_tolstring(ls, -2, &length);
    if (!is_identifier(key, length))
        return false;
    name.assign(key, length);
    return true;
}

// lua_next visits keys in no fixed order, so taking the smallest makes the result independent of
// it.
void keep_smallest(std::string& best, const std::string& candidate) {
    if (best.empty() || candidate < best)
        best = candidate;
}

// The smallest name among the fields of the table at -1 that hold fn, after prefix.
void scan_table(lua_State* ls, int fn, const std::string& prefix, std::string& best) {
    std::string name;
    lua_pushnil(ls);
    while (lua_next(ls, -2)) {
        if (names_function(ls, fn, name))
            keep_smallest(best, prefix + name);
        // Only the value is popped; lua_next needs the key to continue and removes it at the end.
        lua_pop(ls, 1);
    }
}

}  // namespace

std::string lua_function_name(lua_State* ls, int index) {
    if (!lua_isfunction(ls, index) || lua_iscfunction(ls, index))
        return "";
    const lua_ceiling_lifted lifted(ls);
    const lua_stack_guard guard(ls);
    // The copy is made before any other push, while a negative index still points at the function,
    // and its absolute position stays valid as the stack grows.
    lua_pushvalue(ls, index);
    const int fn = lua_gettop(ls);

    std::string direct;
    lua_pushvalue(ls, LUA_GLOBALSINDEX);
    scan_table(ls, fn, "", direct);
    // A global name wins over any nested one, so "z" is preferred to "a.f".
    if (!direct.empty())
        return direct;

    // One level down: the fields of global tables (a marker class's methods).
    std::string nested;
    lua_pushnil(ls);
    while (lua_next(ls, -2)) {
        std::size_t length;
        // At -3 lies the globals table. Its own entry in itself is skipped, since the first scan
        // already covered those fields.
        if (lua_istable(ls, -1) && lua_type(ls, -2) == LUA_TSTRING && !lua_rawequal(ls, -1, -3)) {
            const char* key = lua_tolstring(ls, -2, &length);
            if (is_identifier(key, length))
                scan_table(ls, fn, std::string(key, length) + ".", nested);
        }
        lua_pop(ls, 1);
    }
    return nested;
}

bool push_function_by_name(lua_State* ls, const std::string& name) {
    // Only the first dot splits: "a.b.c" leaves the field "b.c", which is refused, as is the empty
    // field of "a.".
    const std::size_t dot = name.find('.');
    const std::string first = name.substr(0, dot);
    const std::string field = dot == std::string::npos ? "" : name.substr(dot + 1);
    const bool well_formed = is_identifier(first.data(), first.size()) &&
                             (dot == std::string::npos || is_identifier(field.data(), field.size()));
    const lua_ceiling_lifted lifted(ls);
    if (!well_formed) {
        lua_pushnil(ls);
        return false;
    }
    lua_pushlstring(ls, first.data(), first.size());
    lua_rawget(ls, LUA_GLOBALSINDEX);
    if (dot != std::string::npos) {
        // lua_rawget requires a table, so any other value ends the lookup with nil.
        if (!lua_istable(ls, -1)) {
            lua_pop(ls, 1);
            lua_pushnil(ls);
            return false;
        }
        lua_pushlstring(ls, field.data(), field.size());
        lua_rawget(ls, -2);
        // Drops the table from under the field, so that every path pushes exactly one value.
        lua_remove(ls, -2);
    }
    if (lua_isfunction(ls, -1) && !lua_iscfunction(ls, -1))
        return true;
    lua_pop(ls, 1);
    lua_pushnil(ls);
    return false;
}
