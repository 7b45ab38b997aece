/*
 * Lets Lua scripts make the player eat and ask about food items. The functions that eat answer
 * false without acting once you.turn_is_over is set, while the queries ignore the turn. Item
 * arguments go through checked_item_handle, and a null item also gives false, so each function
 * returns exactly one boolean. food_eat tests the item with can_ingest before eat_item chooses
 * between pack and floor.
 */
#include "lua/libraries/lua_food_library.h"

#include <lua.hpp>

#include "items/lua_item_handle.h"
#include "lua/lua_results.h"
#include "lua/libraries/lua_item_library.h"
#include "player/burden_update.h"
#include "player/food_commands.h"
#include "world/player.h"

namespace {

constexpr int FOOD_CHUNK = 21;
constexpr int rotting_below = 100;

int food_do_eat(lua_State* ls) { return push_bool_result(ls, !you.turn_is_over && eat_food(false)); }

int food_prompt_floor(lua_State* ls) {
    if (you.turn_is_over)
        return push_bool_result(ls, false);
    const bool ate = eat_from_floor();
    if (ate)
        update_burden();
    return push_bool_result(ls, ate);
}

int food_prompt_inventory(lua_State* ls) { return push_bool_result(ls, !you.turn_is_over && eat_from_pack()); }

int food_can_eat(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    // An absent or nil second argument means true, so a script must pass false to skip the hunger
    // check; 0 counts as true in Lua.
    const bool check_hunger = lua_isnone(ls, 2) || lua_isnil(ls, 2) || lua_toboolean(ls, 2);
    return push_bool_result(ls, item && can_ingest(item->item_class, item->kind, true, true, check_hunger));
}

// A pack item is eaten from its slot; a level item only where the player stands.
bool eat_item(const item_record& item) {
    if (const int slot = pack_slot_of_handle(&item); slot != -1) {
        eat_pack_item(slot);
        update_burden();
        // Set here for the pack case, so that a later eating call in the same turn is refused.
        you.turn_is_over = true;
        return true;
    }
    const int index = level_item_at_player(item);
    if (index == -1)
        return false;
    eat_floor_item(index);
    return true;
}

int food_eat(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    // The hunger argument is fixed at true, so a script cannot switch it off as it can in
    // food_can_eat.
    if (you.turn_is_over || !item || !can_ingest(item->item_class, item->kind, false, false, true))
        return push_bool_result(ls, false);
    return push_bool_result(ls, eat_item(*item));
}

bool is_chunk(const item_record* item) {
    return item && item->item_class == ICLASS_FOOD && item->kind == FOOD_CHUNK;
}

int food_rotting(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    // is_chunk comes first because it also rules out null. A chunk with special at 99 is rotting,
    // one at 100 is not.
    return push_bool_result(ls, is_chunk(item) && item->special < rotting_below);
}

int food_ischunk(lua_State* ls) { return push_bool_result(ls, is_chunk(checked_item_handle(ls, 1))); }

const luaL_Reg food_functions[] = {
    {"do_eat", food_do_eat},
    {"prompt_floor", food_prompt_floor},
    {"prompt_inventory", food_prompt_inventory},
    {"can_eat", food_can_eat},
    {"eat", food_eat},
    {"rotting", food_rotting},
    {"ischunk", food_ischunk},
    {nullptr, nullptr},
};

}  // namespace

void open_food_library(lua_State* ls) {
    luaL_openlib(ls, "food", food_functions, 0);
    // luaL_openlib leaves the library table on the stack; the pop restores the caller's stack
    // height.
    lua_pop(ls, 1);
}
