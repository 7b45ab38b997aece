// The Lua library "item": what scripts read of items through handles, and the item commands
// they may give for the player.
#pragma once

struct lua_State;
struct item_record;

// Registers the library under the global name "item".
void open_item_library(lua_State* ls);

// The short name of an identified ring or amulet kind, or null.
const char* jewellery_short_name(int kind);
// 1, 2 or 3 by the potion kind's group.
int potion_type_group(int kind);
// The level index of the item when it lies in the chain of the player's cell, else -1.
int level_item_at_player(const item_record& item);
