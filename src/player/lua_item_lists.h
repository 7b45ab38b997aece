// The player's items as Lua tables of item handles.
#pragma once

struct lua_State;

// A new table of the pack slots in use, in slot order, indexed from 1.
void push_pack_items(lua_State* ls);
// A new table of the items in the chain of the player's cell, in chain order, indexed from 1.
void push_floor_items(lua_State* ls);
