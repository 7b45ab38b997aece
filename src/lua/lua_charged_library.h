// Lua's own library functions whose work grows with their arguments (copies of strings and
// tables, sorting, the collector) charge that work to the running call's instruction
// budget (lua_state_manager::charge_work), so that a loop of them meets the runaway stop.
#pragma once

struct lua_State;

// Replaces those functions in the string, table and base libraries of ls by charged ones
// that keep their names, errors and results.
void charge_library_work(lua_State* ls);
