// The global "options" of the Lua interpreters: scripts read the options and set the
// true-or-false ones by name.
#pragma once

struct lua_State;

// The metatable "clua_metatable_optaccess" and the global "options", a one-word userdata.
void open_options_table(lua_State* ls);

// The option of a name that scripts may read and set as a boolean, or null.
bool* lua_boolean_option(const char* name);
