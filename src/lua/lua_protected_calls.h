// The replacements that keep a managed interpreter's scripts from catching the runaway stop
// (pcall, xpcall, coroutine.resume) or making finalisers, which run with the count hook off.
#pragma once

struct lua_State;

// newproxy goes; the game's own metatables are locked where they are made.
void remove_finaliser_makers(lua_State* ls);

// pcall and xpcall raise the stop again and turn an error value that is not text into
// the malformed-pcall error; coroutine.resume raises the stop instead of returning it.
void replace_protected_calls(lua_State* ls);
