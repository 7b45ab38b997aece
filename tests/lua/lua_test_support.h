// Helpers of the Lua tests: a clock that records the count hook's sleeps, and running a
// Lua expression for its value.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include <lua.hpp>

#include "lua/lua_state_manager.h"
#include "../support/recorded_sleeps.h"

// The value of a Lua expression through tostring, or "error: <message>".
inline std::string lua_eval(lua_state_manager& lua, const std::string& expression) {
    if (lua.run_lua_string("return tostring(" + expression + ")", "eval", 1) != 0)
        return "error: " + lua.error;
    lua_State* ls = lua.manager_state();
    std::string value = lua_tostring(ls, -1);
    lua_pop(ls, 1);
    return value;
}
