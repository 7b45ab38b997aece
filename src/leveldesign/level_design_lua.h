// The Lua interpreter of the level-design maps, its start-up, and the values it shows to Lua.
#pragma once

#include <string>
#include <vector>

#include "lua/lua_state_manager.h"

struct lua_State;
struct coord_def;
class map_marker;

// Not managed: no "clua/userbase.lua", and lua_vm_is_managed is false. Guarded all the
// same, so that a runaway map script is stopped with an error instead of hanging the game.
extern lua_state_manager level_design_lua;

// A map script may run this many VM instructions before the count hook stops it...
inline constexpr int level_design_throttle_unit = 1000000;
// ... and grow the interpreter to this many bytes while it runs. The shipped maps stay
// under a quarter of a megabyte; a runaway allocation of small values reaches this within
// about a second, since the collector's work grows with the ceiling.
inline constexpr long long level_design_memory_ceiling = 8LL * 1024 * 1024;

// Once per run, at the start of a game: the dgn, file, quarn and you additions, the
// scripts "clua/dungeon.lua" and "clua/luamark.lua" (the program ends when one fails),
// the debug library and the metatables of maps, events and markers. The stack is left as
// it was found.
void init_dungeon_lua();
// The same for another interpreter, guarded as the level designer's.
void init_dungeon_lua(lua_state_manager& lua);

// Closes the level-design interpreter; the next use starts a fresh one, which
// init_dungeon_lua must set up again.
void reset_level_design_lua();

// The hook and ceiling of the level-design interpreter.
void arm_level_design_guards(lua_state_manager& lua);

// An array table (indices from 1) of the texts, in order.
void push_string_array(lua_State* ls, const std::vector<std::string>& texts);
// x, then y; returns 2.
int push_cell(lua_State* ls, const coord_def& cell);
// A one-word userdata of the metatable "dgn.mapmark": the same one for a marker while
// Lua holds it.
void push_map_marker(lua_State* ls, map_marker* marker);
// Empties the marker's handle, so that Lua code that kept it gets an error, not the
// address of a destroyed marker. The stack is left as it was found.
void forget_map_marker_handles(lua_State* ls, const map_marker* marker);
