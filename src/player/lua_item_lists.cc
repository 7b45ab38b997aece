/*
 * Fills a new Lua table with handles to the items in the player's pack or on the player's cell and
 * leaves it on top of the stack.
 */
#include "player/lua_item_lists.h"

#include <lua.hpp>

#include "items/item_chains.h"
#include "items/lua_item_handle.h"
#include "world/player.h"

void push_pack_items(lua_State* ls) {
    lua_newtable(ls);
    int n = 0;
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        if (!item_record_in_use(you.inventory[slot]))
            continue;
        push_item_handle(ls, &you.inventory[slot]);
        lua_rawseti(ls, -2, ++n);
    }
}

void push_floor_items(lua_State* ls) {
    lua_newtable(ls);
    int n = 0;
    const coord_def cell = you.position();
    // Off the grid the table stays empty but is still pushed, so the caller finds one value either
    // way.
    if (cell.x < 0 || cell.y < 0 || cell.x >= hex_array_size || cell.y >= hex_array_size)
        return;
    for_each_cell_item(cell.x, cell.y, [&](int index) {
        push_item_handle(ls, &current_level.items[index]);
        lua_rawseti(ls, -2, ++n);
    });
}
