// The level-design interpreter's file library: Lua map markers write numbers, strings and
// named functions at a save's tag cursor and read them back.
#pragma once

struct lua_State;

// A stored text keeps at most this many bytes minus one.
inline constexpr int dlua_string_read_limit = 1000;
inline constexpr int dlua_function_name_read_limit = 524288;

// Adds marshall, marshall_meta, unmarshall_meta, unmarshall_number, unmarshall_string and
// unmarshall_fn to the table "file", made when missing. Their first argument is the
// tag_cursor, a light userdata. Numbers are saved as 4-byte integers, rounded half to even;
// a function is saved as the name its global holds it by, or refused when it has none.
void open_dlua_file_library(lua_State* ls);
