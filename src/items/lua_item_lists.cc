// Arrays of item handles for the Lua hooks: the pack, a stack on the floor, the player's square.
#include "items/lua_item_lists.h"

#include <lua.hpp>

#include "items/lua_item_handle.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/player.h"

void lua_push_pack_items(lua_State* ls) {
    lua_newtable(ls);
    int n = 0;
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        item_record& item = you.inventory[slot];
        if (!item_record_in_use(item))
            continue;
        push_item_handle(ls, &item);
        lua_rawseti(ls, -2, ++n);
    }
}

void lua_push_item_stack(lua_State* ls, int first_item) {
    lua_newtable(ls);
    int n = 0;
    // The chain is bounded by the table's size, so a damaged link cannot loop forever.
    for (int i = first_item; i >= 0 && i < MAX_ITEMS && n < MAX_ITEMS; i = current_level.items[i].link) {
        push_item_handle(ls, &current_level.items[i]);
        lua_rawseti(ls, -2, ++n);
    }
}

void lua_push_floor_items(lua_State* ls) { lua_push_item_stack(ls, current_level.item_grid(you.grid_pos)); }
