// Running a Lua key macro: a key bound to a user function, or quarn.runmacro.
#pragma once

// Calls the user's "c_macro" with the name (nil for null); the macro goes on as an
// activity while "c_macro" answers true. Nothing while another kind of activity runs.
void run_lua_key_macro(const char* name);
// The step of a queued macro activity: "c_macro" with nil.
void continue_lua_macro();
