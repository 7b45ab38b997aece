/*
 * Collects in memory what the "c_save" hook writes, then puts it on disk in one go. lua_save_text
 * keeps the buffer as a local, registers its address as the live handle and passes the same
 * address to the hook, which hands it to file.write. The registry entry must therefore be set
 * before the hook runs and reset before the buffer goes.
 */
#include "lua/lua_file_library.h"

#include <lua.hpp>
#include <utility>

#include "lua/lua_state_manager.h"
#include "save/file_writer.h"
#include "ui/message.h"

namespace {

// Registry key of the handle of the save that runs; no other handle is accepted.
constexpr const char* live_handle_key = "lua_persist_file_live";

lua_persist_file* live_handle(lua_State* ls) {
    lua_getfield(ls, LUA_REGISTRYINDEX, live_handle_key);
    auto* handle = static_cast<lua_persist_file*>(lua_touserdata(ls, -1));
    lua_pop(ls, 1);
    return handle;
}

void set_live_handle(lua_State* ls, lua_persist_file* handle) {
    const lua_ceiling_lifted lifted(ls);
    lua_pushlightuserdata(ls, handle);
    lua_setfield(ls, LUA_REGISTRYINDEX, live_handle_key);
}

int file_write(lua_State* ls) {
    luaL_argcheck(ls, lua_islightuserdata(ls, 1), 1, "Expected filehandle at arg 1");
    void* pointer = lua_touserdata(ls, 1);
    // Past this test pointer is not null, so the match below also rules out a null live handle.
    if (!pointer)
        return 0;
    lua_persist_file* handle = live_handle(ls);
    luaL_argcheck(ls, pointer == handle, 1, "filehandle is not open");
    std::size_t length;
    const char* text = luaL_checklstring(ls, 2, &length);
    // The text stays within the limit, so the subtraction cannot wrap: with 10 bytes left, 10 fit
    // and 11 raise the error.
    if (length > lua_persist_limit - handle->text.size())
        return luaL_error(ls, "file.write: the file would exceed %d bytes", static_cast<int>(lua_persist_limit));
    handle->text.append(text, length);
    // Writing an empty text counts too.
    handle->written = true;
    return 0;
}

const luaL_Reg file_functions[] = {
    {"write", file_write},
    {nullptr, nullptr},
};

// Makes handle the live one for its lifetime, and the earlier one live again after.
class live_handle_scope {
public:
    // The earlier handle, null if there was none, is read before the body replaces it.
    live_handle_scope(lua_State* ls, lua_persist_file* handle) : ls(ls), previous(live_handle(ls)) {
        set_live_handle(ls, handle);
    }
    ~live_handle_scope() { set_live_handle(ls, previous); }
    live_handle_scope(const live_handle_scope&) = delete;
    live_handle_scope& operator=(const live_handle_scope&) = delete;

private:
    lua_State* ls;
    lua_persist_file* previous;
};

}  // namespace

void open_file_library(lua_State* ls) {
    luaL_openlib(ls, "file", file_functions, 0);
    lua_pop(ls, 1);
}

bool lua_save_text(lua_state_manager& lua, const std::string& path, std::string& text) {
    if (!lua.has_state())
        return false;
    lua_persist_file handle{path, {}, false};
    {
        const live_handle_scope live(lua.manager_state(), &handle);
        // The call's outcome is not looked at: text written before a hook failed is still
        // returned.
        lua.call_lua_function("c_save", "u", static_cast<const void*>(&handle));
    }
    text = std::move(handle.text);
    return handle.written;
}

bool lua_save_persist(lua_state_manager& lua, const std::string& path) {
    std::string text;
    if (!lua_save_text(lua, path, text) || write_file_atomically(path, text))
        return true;
    mpr_fmt_channel(MSGCH_WARN, "Could not write the Lua data of the save to %s.", path.c_str());
    return false;
}

int lua_restore_persist(lua_state_manager& lua, const std::string& path) {
    return lua.run_untrusted_lua_file(path);
}
