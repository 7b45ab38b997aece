// The Lua library "food": eating for the player, and what scripts ask about food items.
#pragma once

struct lua_State;

// Registers the library under the global name "food".
void open_food_library(lua_State* ls);
