// The Lua library "file" and the saved game's Lua side file: the text the user's "c_save"
// hook writes through file.write, run again as a chunk on restore.
#pragma once

#include <cstddef>
#include <string>

class lua_state_manager;
struct lua_State;

// The side file may not grow past this; a write beyond it is a Lua error.
inline constexpr std::size_t lua_persist_limit = 16 * 1024 * 1024;

// What a "c_save" hook wrote, for one path. Scripts get it as a light userdata that
// file.write accepts only while the save that made it runs.
struct lua_persist_file {
    std::string path;
    std::string text;
    bool written = false;  // file.write was called at least once
};

// Registers the library under the global name "file".
void open_file_library(lua_State* ls);

// Calls "c_save" with a file handle for path; when it wrote at least once, the text
// replaces the file through a temporary one. Without an interpreter, without "c_save" or
// when it wrote nothing, no file is touched. False (with a warning, the old file whole)
// when the file could not be written.
bool lua_save_persist(lua_state_manager& lua, const std::string& path);
// The text "c_save" writes for path, without touching the file; false when there is no
// interpreter, no hook, or the hook wrote nothing.
bool lua_save_text(lua_state_manager& lua, const std::string& path, std::string& text);

// Runs the side file as untrusted code; 0 when it ran, else the owner's error text is set.
int lua_restore_persist(lua_state_manager& lua, const std::string& path);
