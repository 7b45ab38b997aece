// Pushing a game text as a library function's result.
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
