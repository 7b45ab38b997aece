// Running a Lua key macro: a key bound to a user function, or quarn.runmacro.
#pragma once

// Calls the user's "c_macro" with the name (nil for null); the macro goes on as an
// activity while "c_macro" answers true.
void run_lua_key_macro(const char* name);
