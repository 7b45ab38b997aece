// Pushing a library function's one result; each returns 1, the number of results.
#pragma once

#include <string>

#include <lua.hpp>

#include "lua/lua_state_manager.h"

// The ceiling is lifted for the push: a refused allocation would unwind past the
// destructor of the caller's text.
inline int push_text_result(lua_State* ls, const std::string& text) {
    const lua_ceiling_lifted lifted(ls);
    lua_pushlstring(ls, text.data(), text.size());
    return 1;
}

inline int push_bool_result(lua_State* ls, bool value) {
    lua_pushboolean(ls, value);
    return 1;
}

inline int push_number_result(lua_State* ls, double value) {
    lua_pushnumber(ls, value);
    return 1;
}
