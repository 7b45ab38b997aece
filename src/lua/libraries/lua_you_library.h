// The Lua library "you": what scripts read of the player character, and stopping its activity.
#pragma once

struct lua_State;

// Registers the library under the global name "you".
void open_you_library(lua_State* ls);
