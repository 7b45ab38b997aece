// Running code from outside the player's own files (a saved game's Lua side file) in an
// environment of its own, from which only plain data reaches the real globals.
#pragma once

struct lua_State;

// Tables nested deeper than this in what a sandboxed chunk leaves are refused.
inline constexpr int lua_sandbox_depth_limit = 64;

// A lua_CFunction taking a chunk as its one argument. The chunk runs with an empty
// environment of its own (setfenv), so it reaches nothing of the game: no library, no
// loader, no option. Then each global it made that holds plain data (a boolean, number,
// string, or a table of them, copied afresh with its shared parts and cycles kept) is
// copied into the real globals, unless the real global is one of the game's own (see
// record_game_globals) or holds more than plain data (a function, a library, a hook
// table): that one stays. Functions, tables as keys and every other value are dropped,
// so nothing the chunk defined can run later.
int lua_run_sandboxed(lua_State* ls);

// Notes the names of the globals that exist now, once the libraries are open and the
// game's own scripts have run: a sandboxed chunk never replaces them, plain data or not.
void record_game_globals(lua_State* ls);
