#include "lua/lua_sandbox.h"

#include <lua.hpp>

namespace {

constexpr const char* game_globals_key = "lua_game_globals";

// Values visited when testing whether a real global holds only plain data; a larger one
// is kept as it is.
constexpr int plain_data_visit_limit = 100000;

bool is_plain_scalar(int type) {
    return type == LUA_TBOOLEAN || type == LUA_TNUMBER || type == LUA_TSTRING;
}

// Whether the value at index is plain data: scalars and tables of them without metatables,
// within the visit budget. Cycles only spend the budget.
bool holds_only_plain_data(lua_State* ls, int index, int depth, int& budget) {
    const int type = lua_type(ls, index);
    if (type == LUA_TNIL || is_plain_scalar(type))
        return true;
    if (type != LUA_TTABLE || depth >= lua_sandbox_depth_limit || --budget < 0)
        return false;
    if (lua_getmetatable(ls, index)) {
        lua_pop(ls, 1);
        return false;
    }
    luaL_checkstack(ls, 3, "saved Lua data nested too deeply");
    const int table = index < 0 ? lua_gettop(ls) + index + 1 : index;
    lua_pushnil(ls);
    while (lua_next(ls, table)) {
        if (!is_plain_scalar(lua_type(ls, -2)) || !holds_only_plain_data(ls, -1, depth + 1, budget)) {
            lua_pop(ls, 2);
            return false;
        }
        lua_pop(ls, 1);
    }
    return true;
}

// Pushes a copy of the plain data at index (a table under `copies`, which maps each table
// met to its copy), or nothing and false when the value is not plain data.
bool push_plain_copy(lua_State* ls, int index, int copies, int depth) {
    const int type = lua_type(ls, index);
    if (is_plain_scalar(type)) {
        lua_pushvalue(ls, index);
        return true;
    }
    if (type != LUA_TTABLE)
        return false;
    if (depth >= lua_sandbox_depth_limit)
        luaL_error(ls, "saved Lua data nested deeper than %d tables", lua_sandbox_depth_limit);
    luaL_checkstack(ls, 4, "saved Lua data nested too deeply");
    const int source = index < 0 ? lua_gettop(ls) + index + 1 : index;
    lua_pushvalue(ls, source);
    lua_rawget(ls, copies);
    if (!lua_isnil(ls, -1))
        return true;
    lua_pop(ls, 1);

    lua_newtable(ls);
    const int copy = lua_gettop(ls);
    lua_pushvalue(ls, source);
    lua_pushvalue(ls, copy);
    lua_rawset(ls, copies);
    lua_pushnil(ls);
    while (lua_next(ls, source)) {
        if (is_plain_scalar(lua_type(ls, -2)) && push_plain_copy(ls, -1, copies, depth + 1)) {
            lua_pushvalue(ls, -3);
            lua_insert(ls, -2);
            lua_rawset(ls, copy);
        }
        lua_pop(ls, 1);
    }
    return true;
}

bool is_game_global(lua_State* ls, int name) {
    lua_getfield(ls, LUA_REGISTRYINDEX, game_globals_key);
    bool found = false;
    if (lua_istable(ls, -1)) {
        lua_pushvalue(ls, name);
        lua_rawget(ls, -2);
        found = !lua_isnil(ls, -1);
        lua_pop(ls, 1);
    }
    lua_pop(ls, 1);
    return found;
}

bool real_global_may_be_replaced(lua_State* ls, int name) {
    if (is_game_global(ls, name))
        return false;
    lua_pushvalue(ls, name);
    lua_rawget(ls, LUA_GLOBALSINDEX);
    int budget = plain_data_visit_limit;
    const bool plain = holds_only_plain_data(ls, -1, 0, budget);
    lua_pop(ls, 1);
    return plain;
}

}  // namespace

int lua_run_sandboxed(lua_State* ls) {
    luaL_checktype(ls, 1, LUA_TFUNCTION);
    lua_settop(ls, 1);
    lua_newtable(ls);
    const int environment = 2;
    lua_pushvalue(ls, environment);
    lua_setfenv(ls, 1);
    lua_pushvalue(ls, 1);
    lua_call(ls, 0, 0);

    lua_newtable(ls);
    const int copies = 3;
    lua_pushnil(ls);
    while (lua_next(ls, environment)) {
        if (lua_type(ls, -2) == LUA_TSTRING && real_global_may_be_replaced(ls, lua_gettop(ls) - 1) &&
            push_plain_copy(ls, -1, copies, 0)) {
            lua_pushvalue(ls, -3);
            lua_insert(ls, -2);
            lua_rawset(ls, LUA_GLOBALSINDEX);
        }
        lua_pop(ls, 1);
    }
    return 0;
}

void record_game_globals(lua_State* ls) {
    lua_newtable(ls);
    lua_pushnil(ls);
    while (lua_next(ls, LUA_GLOBALSINDEX)) {
        lua_pop(ls, 1);
        if (lua_type(ls, -1) == LUA_TSTRING) {
            lua_pushvalue(ls, -1);
            lua_pushboolean(ls, 1);
            lua_rawset(ls, -4);
        }
    }
    lua_setfield(ls, LUA_REGISTRYINDEX, game_globals_key);
}
