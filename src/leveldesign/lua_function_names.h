// Level-design functions saved by name: the name under which the Lua globals hold a
// function, and the function found again from its name, so that no code is ever saved.
#pragma once

#include <string>

struct lua_State;

// "name" for a global, else "table.field" for a field of a global table; the first in
// byte order when several hold it. Empty for a C function, a value that is no function,
// or a function no such name holds.
std::string lua_function_name(lua_State* ls, int index);

// Pushes the Lua function the name holds and returns true; pushes nil and returns false
// when the name is malformed or holds no Lua function. Runs no Lua code.
bool push_function_by_name(lua_State* ls, const std::string& name);
