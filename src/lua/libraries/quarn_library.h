// The Lua library "quarn": messages, random numbers, keys, redraw, sound, options, text
// functions, pattern objects ("quarn.regex") and message filters ("quarn.messf").
#pragma once

struct lua_State;

// Makes the two metatables and registers the library under the global name "quarn".
void open_quarn_library(lua_State* ls);
