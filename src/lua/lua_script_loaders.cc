#include "lua/lua_script_loaders.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <lua.hpp>

#include "core/file_name_text.h"
#include "core/string_util.h"
#include "lua/lua_state_manager.h"
#include "platform/regular_file.h"
#include "save/data_file_path.h"

namespace {

bool is_safe_lua_filename(const std::string& name, bool trusted) {
    const std::string lower = lowercase_copy(name);
    if (lower.find("..") != std::string::npos || !text_is_shell_safe(lower.c_str()))
        return false;
    return trusted || lower.find("clua") == std::string::npos;
}

int push_file_error(lua_State* ls, const char* what, const std::string& path) {
    const lua_ceiling_lifted lifted(ls);
    lua_pushfstring(ls, "%s %s", what, path.c_str());
    return LUA_ERRFILE;
}

// Reads a whole script file into text, or gives the reason it was refused. Only a regular
// file of at most lua_script_size_limit bytes is read; opened without blocking, so that a
// FIFO or device cannot stall the game.
const char* read_script_file(const std::string& path, std::string& text) {
    const int fd = open_regular_file(path, O_RDONLY);
    if (fd < 0)
        return errno == EISDIR || errno == EINVAL ? "not a regular file:" : "cannot open";
    struct stat info;
    const char* refusal = nullptr;
    if (::fstat(fd, &info) != 0)
        refusal = "cannot read";
    else if (info.st_size > static_cast<off_t>(lua_script_size_limit))
        refusal = "script file too large:";
    char buffer[4096];
    while (!refusal) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            refusal = "cannot read";
        else if (text.size() + static_cast<std::size_t>(n) > lua_script_size_limit)
            refusal = "script file too large:";
        else
            text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return refusal;
}

// luaL_loadfile's reading (a first line starting with "#" is skipped but still counted),
// except that a compiled chunk is refused.
int load_text_file(lua_State* ls, const std::string& path) {
    std::string text;
    if (const char* refusal = read_script_file(path, text))
        return push_file_error(ls, refusal, path);

    std::size_t body = 0;
    if (!text.empty() && text[0] == '#') {
        text.erase(0, text.find('\n'));
        body = text.empty() ? 0 : 1;
    }
    if (is_compiled_chunk(text.data() + body, text.size() - body)) {
        const lua_ceiling_lifted lifted(ls);
        lua_pushfstring(ls, "%s: %s", path.c_str(), compiled_chunk_refused);
        return LUA_ERRSYNTAX;
    }
    const std::string chunk_name = "@" + path;
    return luaL_loadbuffer(ls, text.data(), text.size(), chunk_name.c_str());
}

}  // namespace

bool is_compiled_chunk(const char* bytes, std::size_t length) {
    return length > 0 && bytes[0] == LUA_SIGNATURE[0];
}

int load_lua_file_checked(lua_State* ls, const char* file, bool trusted, bool croak) {
    if (!is_safe_lua_filename(file, trusted)) {
        const lua_ceiling_lifted lifted(ls);
        lua_pushfstring(ls, "invalid filename: %s", file);
        return -1;
    }
    const std::string path = datafile_path(file, croak, false);
    if (path.empty()) {
        const lua_ceiling_lifted lifted(ls);
        lua_pushfstring(ls, "Can't find \"%s\"", file);
        return -1;
    }
    return load_text_file(ls, path);
}

namespace {

int lua_loadfile_checked(lua_State* ls) {
    const char* file = luaL_checkstring(ls, 1);
    if (load_lua_file_checked(ls, file, !vm_is_managed(ls), false) != 0) {
        lua_pushnil(ls);
        lua_insert(ls, -2);
        return 2;
    }
    return 1;
}

int lua_dofile_checked(lua_State* ls) {
    const char* file = luaL_checkstring(ls, 1);
    lua_settop(ls, 1);
    if (load_lua_file_checked(ls, file, !vm_is_managed(ls), false) != 0)
        return lua_error(ls);
    lua_call(ls, 0, LUA_MULTRET);
    return lua_gettop(ls) - 1;
}

int load_result(lua_State* ls, int status) {
    if (status == 0)
        return 1;
    lua_pushnil(ls);
    lua_insert(ls, -2);
    return 2;
}

int refuse_compiled_chunk(lua_State* ls) {
    lua_pushnil(ls);
    lua_pushstring(ls, compiled_chunk_refused);
    return 2;
}

// The compiler reads every byte of the text, though a long comment allocates nothing:
// charged as an instruction each before it runs.
int compile_charged(lua_State* ls, const char* text, std::size_t length, const char* chunk_name) {
    lua_charge_work(ls, static_cast<long long>(length));
    return load_result(ls, luaL_loadbuffer(ls, text, length, chunk_name));
}

// loadstring (text, chunk name), for text only.
int lua_loadstring_text(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    const char* chunk_name = luaL_optstring(ls, 2, text);
    if (is_compiled_chunk(text, length))
        return refuse_compiled_chunk(ls);
    return compile_charged(ls, text, length, chunk_name);
}

// load (reader, chunk name), for text only. The pieces are gathered before compiling, so
// an error in the reader (the runaway stop among them) reaches the caller.
int lua_load_text(lua_State* ls) {
    luaL_checktype(ls, 1, LUA_TFUNCTION);
    const char* chunk_name = luaL_optstring(ls, 2, "=(load)");
    lua_settop(ls, 2);
    luaL_Buffer pieces;
    luaL_buffinit(ls, &pieces);
    for (;;) {
        lua_pushvalue(ls, 1);
        lua_call(ls, 0, 1);
        if (lua_isnil(ls, -1)) {
            lua_pop(ls, 1);
            break;
        }
        if (!lua_isstring(ls, -1)) {
            lua_pushnil(ls);
            lua_pushliteral(ls, "reader function must return a string");
            return 2;
        }
        if (lua_objlen(ls, -1) == 0) {
            lua_pop(ls, 1);
            break;
        }
        luaL_addvalue(&pieces);
    }
    luaL_pushresult(&pieces);
    std::size_t length;
    const char* text = lua_tolstring(ls, -1, &length);
    if (is_compiled_chunk(text, length))
        return refuse_compiled_chunk(ls);
    return compile_charged(ls, text, length, chunk_name);
}

}  // namespace

void replace_loaders(lua_State* ls) {
    lua_register(ls, "loadfile", lua_loadfile_checked);
    lua_register(ls, "dofile", lua_dofile_checked);
    lua_register(ls, "loadstring", lua_loadstring_text);
    lua_register(ls, "load", lua_load_text);
}
