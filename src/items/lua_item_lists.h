// Arrays of item handles for the Lua hooks: the pack, a stack on the floor, the player's square.
#pragma once

struct lua_State;

// A table 1..n of the used pack slots' handles, in slot order.
void lua_push_pack_items(lua_State* ls);
// A table 1..n of the handles of the stack from first_item, head first; empty for NO_ITEM.
void lua_push_item_stack(lua_State* ls, int first_item);
// The stack on the player's square.
void lua_push_floor_items(lua_State* ls);
