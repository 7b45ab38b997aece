/*
 * Owns the interpreter that runs level-design scripts and supplies the C++ functions and handle
 * types those scripts see. Setup arms the instruction and memory limits, adds the libraries, runs
 * the two start-up scripts and then registers the event and marker classes. A marker reaches Lua
 * as a userdata holding its pointer, and a weak registry table maps the marker's address to that
 * userdata. Pushing a marker reuses the entry. Code that destroys a marker must call
 * forget_map_marker_handles, which nulls the pointer so that later method calls raise a Lua error.
 */
#include "leveldesign/level_design_lua.h"

#include <lua.hpp>

#include "core/global_resets.h"
#include "core/hex_geometry.h"
#include "player/player_surroundings.h"
#include "leveldesign/dgn_library.h"
#include "leveldesign/dlua_file_library.h"
#include "leveldesign/dungeon_events.h"
#include "lua/lua_stack_guard.h"
#include "world/map_markers.h"
#include "options/command_line.h"

lua_state_manager level_design_lua(false, true);

void reset_level_design_lua() {
    // Closing frees the lua_State, so it is skipped while the depth is not zero: a call still
    // running on the state would return into freed memory.
    if (level_design_lua.mixed_call_depth == 0)
        level_design_lua.close_state();
}

static const global_reset_registration reset_level_design_lua_registration(
    80, reset_level_design_lua, {"level_design_lua"});

namespace {

constexpr const char* map_metatable = "dgn.mtmap";
constexpr const char* event_metatable = "dgn.devent";
constexpr const char* marker_metatable = "dgn.mapmark";

constexpr const char* marker_handles_key = "dgn.mapmark_handles";

// A handle is emptied when its event has been delivered or its marker destroyed.
const dgn_event& event_argument(lua_State* ls, int index) {
    // The userdata block holds a pointer, hence the double indirection. luaL_checkudata already
    // raises an error for a value of another type, so null here means an emptied handle.
    // luaL_argerror does not return, so the dereference below is reached only with a live pointer.
    const dgn_event* event = *static_cast<const dgn_event**>(luaL_checkudata(ls, index, event_metatable));
    if (!event)
        luaL_argerror(ls, index, "the event is over");
    return *event;
}

map_marker& marker_argument(lua_State* ls, int index) {
    map_marker* marker = *static_cast<map_marker**>(luaL_checkudata(ls, index, marker_metatable));
    if (!marker)
        luaL_argerror(ls, index, "the marker no longer exists");
    return *marker;
}

// The registry's table of each marker's handle, by the marker's address; its values are
// weak, so a handle Lua no longer holds goes with the garbage.
void push_marker_handles(lua_State* ls) {
    lua_getfield(ls, LUA_REGISTRYINDEX, marker_handles_key);
    // Both paths leave exactly one new value, the table, on the stack; callers pop or remove it.
    if (lua_istable(ls, -1))
        return;
    lua_pop(ls, 1);
    lua_newtable(ls);
    lua_newtable(ls);
    lua_pushstring(ls, "v");
    lua_setfield(ls, -2, "__mode");
    lua_setmetatable(ls, -2);
    // lua_setfield pops what it stores, so a copy goes to the registry and the original stays for
    // the caller.
    lua_pushvalue(ls, -1);
    lua_setfield(ls, LUA_REGISTRYINDEX, marker_handles_key);
}

int dgnevent_type(lua_State* ls) {
    lua_pushnumber(ls, event_argument(ls, 1).type);
    return 1;
}

int dgnevent_pos(lua_State* ls) { return push_cell(ls, event_argument(ls, 1).pos); }

int dgnevent_ticks(lua_State* ls) {
    lua_pushnumber(ls, event_argument(ls, 1).elapsed_ticks);
    return 1;
}

int mapmarker_pos(lua_State* ls) { return push_cell(ls, marker_argument(ls, 1).pos); }

int quarn_args(lua_State* ls) {
    push_string_array(ls, startup_environment.args);
    return 1;
}

int you_hear_pos(lua_State* ls) {
    const int x = luaL_checkint(ls, 1);
    const int y = luaL_checkint(ls, 2);
    lua_pushboolean(ls, hearing_possible(x, y));
    return 1;
}

const luaL_Reg quarn_additions[] = {{"args", quarn_args}, {nullptr, nullptr}};
const luaL_Reg you_additions[] = {{"hear_pos", you_hear_pos}, {nullptr, nullptr}};
const luaL_Reg dgnevent_methods[] = {
    {"type", dgnevent_type},
    {"pos", dgnevent_pos},
    {"ticks", dgnevent_ticks},
    {nullptr, nullptr},
};
const luaL_Reg mapmarker_methods[] = {{"pos", mapmarker_pos}, {nullptr, nullptr}};

void add_library(lua_State* ls, const char* name, const luaL_Reg* functions) {
    // luaL_register adds to a table already registered under this name, so existing "you" or
    // "quarn" functions are kept. It leaves that table on the stack, hence the pop.
    luaL_register(ls, name, functions);
    lua_pop(ls, 1);
}

// Without sethook, which would let a script take the count hook off, getregistry, which
// would let it change the game's own registry entries, and debug, which reads the
// standard input.
void open_debug_library(lua_State* ls) {
    // In Lua 5.1 a luaopen function has to be run through lua_call with the library name as its
    // argument, not called directly from C++.
    lua_pushcfunction(ls, luaopen_debug);
    lua_pushstring(ls, LUA_DBLIBNAME);
    lua_call(ls, 1, 0);
    lua_getglobal(ls, LUA_DBLIBNAME);
    for (const char* unsafe : {"sethook", "getregistry", "debug"}) {
        lua_pushnil(ls);
        lua_setfield(ls, -2, unsafe);
    }
    lua_pop(ls, 1);
}

// The metatable is also the global class table, and its own __index.
void register_class(lua_State* ls, const char* metatable, const char* class_name, const luaL_Reg* methods) {
    luaL_newmetatable(ls, metatable);
    lua_pushvalue(ls, -1);
    lua_setglobal(ls, class_name);
    // With a null name the functions go into the table on top of the stack, here the metatable.
    luaL_register(ls, nullptr, methods);
    lua_pushvalue(ls, -1);
    // A lookup such as marker:pos() misses in the userdata, follows __index and finds the method
    // in the metatable itself.
    lua_setfield(ls, -2, "__index");
    lua_pop(ls, 1);
}

}  // namespace

void arm_level_design_guards(lua_state_manager& lua) {
    lua.throttle_unit = level_design_throttle_unit;
    // The hook's pause stays as short as it can be: map code is never throttled, only stopped.
    lua.throttle_sleep_start = 1;
    lua.throttle_sleep_end = 1;
    lua.memory_ceiling = level_design_memory_ceiling;
}

void init_dungeon_lua() { init_dungeon_lua(level_design_lua); }

void init_dungeon_lua(lua_state_manager& lua) {
    // The limits are set first so that they already hold when the start-up scripts run below.
    arm_level_design_guards(lua);
    lua_State* ls = lua;
    if (!ls)
        return;
    const lua_stack_guard guard(ls);

    open_dgn_library(ls);
    add_library(ls, "quarn", quarn_additions);
    open_dlua_file_library(ls);
    add_library(ls, "you", you_additions);

    lua.run_lua_file("clua/dungeon.lua", true, true);
    lua.run_lua_file("clua/luamark.lua", true, true);

    open_debug_library(ls);
    // The metatable gets no methods here; creating it only makes the name known to the registry.
    luaL_newmetatable(ls, map_metatable);
    lua_pop(ls, 1);
    register_class(ls, event_metatable, "dgnevent", dgnevent_methods);
    register_class(ls, marker_metatable, "mapmarker", mapmarker_methods);
}

void push_string_array(lua_State* ls, const std::vector<std::string>& texts) {
    lua_newtable(ls);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The explicit length keeps any zero bytes inside a text. The element at C++ index 0 lands
        // at Lua index 1.
        lua_pushlstring(ls, texts[i].data(), texts[i].size());
        lua_rawseti(ls, -2, static_cast<int>(i + 1));
    }
}

int push_cell(lua_State* ls, const coord_def& cell) {
    lua_pushnumber(ls, cell.x);
    lua_pushnumber(ls, cell.y);
    return 2;
}

void push_map_marker(lua_State* ls, map_marker* marker) {
    push_marker_handles(ls);
    // A light userdata key compares by address, so the same marker finds the same entry.
    lua_pushlightuserdata(ls, marker);
    lua_rawget(ls, -2);
    if (lua_isuserdata(ls, -1)) {
        lua_remove(ls, -2);
        return;
    }
    lua_pop(ls, 1);
    auto* slot = static_cast<map_marker**>(lua_newuserdata(ls, sizeof(map_marker*)));
    *slot = marker;
    luaL_getmetatable(ls, marker_metatable);
    lua_setmetatable(ls, -2);
    lua_pushlightuserdata(ls, marker);
    lua_pushvalue(ls, -2);
    // The stack is now table, handle, key, handle copy, which puts the table at -4. Storing pops
    // the key and the copy, and the removal below leaves the handle alone on top.
    lua_rawset(ls, -4);
    lua_remove(ls, -2);
}

void forget_map_marker_handles(lua_State* ls, const map_marker* marker) {
    push_marker_handles(ls);
    lua_pushlightuserdata(ls, const_cast<map_marker*>(marker));
    lua_rawget(ls, -2);
    // Without an entry Lua holds no handle of this marker, and there is nothing to empty.
    if (lua_isuserdata(ls, -1))
        *static_cast<map_marker**>(lua_touserdata(ls, -1)) = nullptr;
    lua_pop(ls, 1);
    // The entry goes as well; otherwise a new marker allocated at the same address would be given
    // the old, emptied handle.
    lua_pushlightuserdata(ls, const_cast<map_marker*>(marker));
    lua_pushnil(ls);
    lua_rawset(ls, -3);
    lua_pop(ls, 1);
}
