#include "items/lua_item_handle.h"

#include <cstdint>

#include <lua.hpp>

#include "core/global_resets.h"
#include "world/level_state.h"
#include "world/player.h"

const item_record* lua_item_restriction = nullptr;

void reset_lua_item_restriction() { lua_item_restriction = nullptr; }

static const global_reset_registration reset_lua_item_restriction_registration(
    100, reset_lua_item_restriction, {"lua_item_restriction"});

lua_item_restriction_scope::lua_item_restriction_scope(const item_record* item)
    : previous(lua_item_restriction) {
    lua_item_restriction = item;
}

lua_item_restriction_scope::~lua_item_restriction_scope() { lua_item_restriction = previous; }

namespace {

// The index of pointer in the array of count records at first, else -1; compared as
// addresses so that no pointer outside the array is ever formed or read.
int index_in(const void* pointer, const item_record* first, int count) {
    const auto at = reinterpret_cast<std::uintptr_t>(pointer);
    const auto base = reinterpret_cast<std::uintptr_t>(first);
    if (at < base)
        return -1;
    const std::uintptr_t offset = at - base;
    if (offset % sizeof(item_record) != 0 || offset / sizeof(item_record) >= static_cast<std::uintptr_t>(count))
        return -1;
    return static_cast<int>(offset / sizeof(item_record));
}

}  // namespace

int pack_slot_of_handle(const void* pointer) { return index_in(pointer, &you.inventory[0], ENDOFPACK); }

int level_index_of_handle(const void* pointer) {
    return index_in(pointer, &current_level.items[0], MAX_ITEMS);
}

item_record* checked_item_handle(lua_State* ls, int index) {
    if (!lua_islightuserdata(ls, index))
        luaL_argerror(ls, index, "Unexpected arg type");
    void* pointer = lua_touserdata(ls, index);
    if (!pointer)
        return nullptr;
    // The game's own item of the call in force, which may be a copy outside the slots.
    if (pointer == lua_item_restriction)
        return static_cast<item_record*>(pointer);
    item_record* item = nullptr;
    if (const int slot = pack_slot_of_handle(pointer); slot != -1)
        item = &you.inventory[slot];
    else if (const int level_index = level_index_of_handle(pointer); level_index != -1)
        item = &current_level.items[level_index];
    if (!item)
        luaL_argerror(ls, index, "Unknown item");
    if (lua_item_restriction && item != lua_item_restriction)
        luaL_argerror(ls, index, "Unexpected item");
    return item;
}

void push_item_handle(lua_State* ls, item_record* item) { lua_pushlightuserdata(ls, item); }
