#include "lua/lua_protected_calls.h"

#include <lua.hpp>

#include "lua/lua_state_manager.h"

namespace {

// The pcall of a managed interpreter: the runaway stop goes on to the outermost call.
int guarded_pcall(lua_State* ls) {
    luaL_checkany(ls, 1);
    const int status = lua_pcall(ls, lua_gettop(ls) - 1, LUA_MULTRET, 0);
    if (status == 0) {
        lua_pushboolean(ls, 1);
        lua_insert(ls, 1);
        return lua_gettop(ls);
    }
    if (!lua_isstring(ls, -1))
        return luaL_error(ls, "%s", lua_malformed_pcall_error);
    if (lua_holds_runaway_stop(ls, -1))
        return lua_error(ls);
    lua_pushboolean(ls, 0);
    lua_insert(ls, -2);
    return 2;
}

// The message handler of guarded_xpcall: the runaway stop passes the script's handler by.
int guarded_xpcall_handler(lua_State* ls) {
    if (lua_holds_runaway_stop(ls, 1))
        return 1;
    if (!lua_isfunction(ls, lua_upvalueindex(1))) {
        lua_pushliteral(ls, "error in error handling");
        return 1;
    }
    lua_pushvalue(ls, lua_upvalueindex(1));
    lua_insert(ls, 1);
    lua_call(ls, lua_gettop(ls) - 1, 1);
    return 1;
}

// xpcall (f, handler), unable to catch the runaway stop, as pcall is.
int guarded_xpcall(lua_State* ls) {
    luaL_checkany(ls, 2);
    lua_settop(ls, 2);
    lua_pushcclosure(ls, guarded_xpcall_handler, 1);
    lua_insert(ls, 1);
    const int status = lua_pcall(ls, 0, LUA_MULTRET, 1);
    if (status != 0 && lua_holds_runaway_stop(ls, -1))
        return lua_error(ls);
    lua_pushboolean(ls, status == 0);
    lua_replace(ls, 1);
    return lua_gettop(ls);
}

// coroutine.resume, which would otherwise hand the runaway stop back as a result.
int guarded_resume(lua_State* ls) {
    lua_pushvalue(ls, lua_upvalueindex(1));
    lua_insert(ls, 1);
    lua_call(ls, lua_gettop(ls) - 1, LUA_MULTRET);
    if (!lua_toboolean(ls, 1) && lua_gettop(ls) >= 2 && lua_holds_runaway_stop(ls, 2)) {
        lua_settop(ls, 2);
        return lua_error(ls);
    }
    return lua_gettop(ls);
}

}  // namespace

// Finalisers run with the count hook off, so a script must have no way to make one:
// newproxy goes, and the game's own metatables are locked (see lua_lock_metatable).
void remove_finaliser_makers(lua_State* ls) {
    lua_pushnil(ls);
    lua_setglobal(ls, "newproxy");
}

void replace_protected_calls(lua_State* ls) {
    lua_register(ls, "pcall", guarded_pcall);
    lua_register(ls, "xpcall", guarded_xpcall);
    lua_getglobal(ls, "coroutine");
    if (lua_istable(ls, -1)) {
        lua_getfield(ls, -1, "resume");
        lua_pushcclosure(ls, guarded_resume, 1);
        lua_setfield(ls, -2, "resume");
    }
    lua_pop(ls, 1);
}
