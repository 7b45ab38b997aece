// The Lua library "kills", through which the user's "c_kill_list" hook reads the kill lists.
#pragma once

struct lua_State;

// Registers the library under the global name "kills".
void open_kills_library(lua_State* ls);
