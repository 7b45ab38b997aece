// Loading Lua text: script files by checked names (only small regular files), and the
// replacements of loadfile, dofile, loadstring and load, none of which takes compiled chunks.
#pragma once

#include <cstddef>

struct lua_State;

// Script files larger than this are refused by every loader.
inline constexpr std::size_t lua_script_size_limit = 1 << 20;
inline constexpr const char* compiled_chunk_refused = "compiled Lua chunks are refused";

// Whether the bytes start as a compiled (binary) chunk does.
bool is_compiled_chunk(const char* bytes, std::size_t length);

// 0 with the chunk on the stack; -1 (name refused or not found) or Lua's code with the
// message on the stack. trusted allows the game's own script names ("clua"); croak ends
// the program when the file is not found.
int load_lua_file_checked(lua_State* ls, const char* file, bool trusted, bool croak);

// loadfile and dofile by checked names (trusted while the interpreter is not yet managed),
// loadstring and load for text only.
void replace_loaders(lua_State* ls);
