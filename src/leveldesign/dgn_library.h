// The dgn Lua library of the level-design interpreter: shaping the map being built and
// looking at the current level.
#pragma once

struct lua_State;
class map_def;

// Registers the library "dgn" (40 functions); the stack is left as it was.
void open_dgn_library(lua_State* ls);

// Map rows and spec list slots a script may set by index stay below this.
inline constexpr int max_map_index = 1000;

// The map of a "dgn.mtmap" argument; a wrong value raises Lua's argument error.
map_def& map_argument(lua_State* ls, int index);
