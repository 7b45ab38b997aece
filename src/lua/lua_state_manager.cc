#include "lua/lua_state_manager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <lua.hpp>

#include "core/end_program.h"
#include "core/file_name_text.h"
#include "core/string_util.h"
#include "game/game_state.h"
#include "lua/lua_file_library.h"
#include "lua/lua_food_library.h"
#include "lua/lua_item_library.h"
#include "lua/lua_options_table.h"
#include "lua/lua_text_pattern.h"
#include "lua/lua_you_library.h"
#include "lua/quarn_library.h"
#include "platform/clock.h"
#include "records/kills_library.h"
#include "save/data_file_path.h"
#include "save/save_game.h"
#include "ui/console/console.h"

lua_state_manager user_lua(true);

namespace {

// Registry key of the owner, so that a coroutine's thread finds the owner of its interpreter.
constexpr const char* owner_registry_key = "lua_state_owner";
constexpr const char* managed_registry_key = "lua_vm_is_managed";
constexpr const char* compiled_chunk_refused = "compiled Lua chunks are refused";

// The owners running a guarded call, by interpreter.
std::map<lua_State*, lua_state_manager*>& state_registry() {
    static std::map<lua_State*, lua_state_manager*> registry;
    return registry;
}

bool is_compiled_chunk(const char* bytes, std::size_t length) {
    return length > 0 && bytes[0] == LUA_SIGNATURE[0];
}

std::size_t chunk_mark_position(const char* chunk_name) {
    return chunk_name[0] == '@' || chunk_name[0] == '=' ? 1 : 0;
}

// The owner of an interpreter or of one of its threads, whether or not a call runs.
lua_state_manager* state_owner(lua_State* ls) {
    lua_getfield(ls, LUA_REGISTRYINDEX, owner_registry_key);
    auto* owner = static_cast<lua_state_manager*>(lua_touserdata(ls, -1));
    lua_pop(ls, 1);
    return owner;
}

// Whether a chunk loaded for the Lua running on ls is untrusted code: an untrusted file
// runs, untrusted code called the game, or untrusted code is on ls's own stack (a
// function or coroutine such a file left behind).
bool loading_for_untrusted_code(lua_State* ls) {
    const lua_state_manager* owner = state_owner(ls);
    return (owner && owner->untrusted_code_running()) || lua_stack_is_untrusted(ls);
}

// luaL_loadbuffer for every loader: a name that already carries the untrusted mark is
// refused, so that no script can choose it, and untrusted code's chunks get the mark
// whatever name it asked for, so that it cannot pass its code off as trusted.
int load_named_chunk(lua_State* ls, const char* text, std::size_t length, const char* chunk_name, bool untrusted) {
    if (chunk_name_is_untrusted(chunk_name)) {
        const lua_ceiling_lifted lifted(ls);
        lua_pushfstring(ls, "reserved chunk name: %s", chunk_name);
        return LUA_ERRSYNTAX;
    }
    if (!untrusted)
        return luaL_loadbuffer(ls, text, length, chunk_name);
    std::string marked = chunk_name;
    marked.insert(chunk_mark_position(chunk_name), untrusted_chunk_mark);
    return luaL_loadbuffer(ls, text, length, marked.c_str());
}

// Only a string can hold it; a number error value must stay a number.
bool holds_runaway_stop(lua_State* ls, int index) {
    return lua_type(ls, index) == LUA_TSTRING && std::strstr(lua_tostring(ls, index), lua_runaway_script_error);
}

void throttle_sleep(int ms) {
    // Both roads end at the platform clock, which tests replace.
    if (game_state.console_ready)
        console_delay(ms);
    else
        platform_sleep_ms(ms);
}

}  // namespace

void lua_state_manager::lua_throttle_hook(lua_State* ls, lua_Debug*) {
    lua_state_manager* lua = running_lua_owner(ls);
    if (!lua)
        lua = &user_lua;

    if (lua->throttle_sleep_ms == 0)
        lua->throttle_sleep_ms = lua->throttle_sleep_start;
    else if (lua->throttle_sleep_ms < lua->throttle_sleep_end && lua->throttle_sleep_ms <= INT_MAX / 2)
        lua->throttle_sleep_ms *= 2;

    ++lua->n_throttle;
    throttle_sleep(lua->throttle_sleep_ms);

    if (lua->n_throttle > lua_throttle_limit) {
        lua->n_throttle = lua_throttle_limit;
        // The position of the running script in front; in a hook that is level 0.
        // The message may grow past the ceiling: a memory error in its place could be caught.
        {
            const lua_ceiling_lifted lifted(*lua);
            luaL_where(ls, 0);
            lua_pushstring(ls, lua_runaway_script_error);
            lua_concat(ls, 2);
        }
        lua_error(ls);
    }
}

// Growth is refused only while a guarded call runs, so creation and compiling between
// calls always succeed.
void* lua_state_manager::lua_limited_alloc(void* ud, void* block, std::size_t old_size, std::size_t new_size) {
    auto* lua = static_cast<lua_state_manager*>(ud);
    const long long growth = static_cast<long long>(new_size) - static_cast<long long>(old_size);
    if (growth > 0 && lua->mixed_call_depth > 0 && lua->ceiling_lift_depth == 0 &&
        lua->memory_used + growth > lua->memory_ceiling)
        return nullptr;

    if (new_size == 0) {
        std::free(block);
        lua->memory_used -= static_cast<int>(old_size);
        return nullptr;
    }
    void* moved = std::realloc(block, new_size);
    if (moved)
        lua->memory_used += static_cast<int>(growth);
    return moved;
}

namespace {

int lua_panic_save(lua_State*) {
    if (game_state.game_started && !game_state.saving_game && !game_state.updating_scores)
        save_game(true, nullptr);
    return 0;
}

int collect_garbage(lua_State* ls) {
    lua_gc(ls, LUA_GCCOLLECT, 0);
    return 0;
}

bool is_safe_lua_filename(const std::string& name, bool trusted) {
    const std::string lower = lowercase_copy(name);
    if (lower.find("..") != std::string::npos || !text_is_shell_safe(lower.c_str()))
        return false;
    return trusted || lower.find("clua") == std::string::npos;
}

// luaL_loadfile's reading (a first line starting with "#" is skipped but still counted),
// except that a compiled chunk is refused.
int load_text_file(lua_State* ls, const std::string& path, bool untrusted) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        const lua_ceiling_lifted lifted(ls);
        lua_pushfstring(ls, "cannot open %s", path.c_str());
        return LUA_ERRFILE;
    }
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        const lua_ceiling_lifted lifted(ls);
        lua_pushfstring(ls, "cannot read %s", path.c_str());
        return LUA_ERRFILE;
    }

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
    return load_named_chunk(ls, text.data(), text.size(), chunk_name.c_str(), untrusted);
}

// 0 with the chunk on the stack, -1 or Lua's code with the message on the stack. trusted
// allows the game's own names; untrusted marks the chunk.
int load_lua_file_checked(lua_State* ls, const char* file, bool trusted, bool croak, bool untrusted) {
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
    return load_text_file(ls, path, untrusted);
}

int lua_loadfile_checked(lua_State* ls) {
    const char* file = luaL_checkstring(ls, 1);
    if (load_lua_file_checked(ls, file, !vm_is_managed(ls), false, loading_for_untrusted_code(ls)) != 0) {
        lua_pushnil(ls);
        lua_insert(ls, -2);
        return 2;
    }
    return 1;
}

int lua_dofile_checked(lua_State* ls) {
    const char* file = luaL_checkstring(ls, 1);
    lua_settop(ls, 1);
    if (load_lua_file_checked(ls, file, !vm_is_managed(ls), false, loading_for_untrusted_code(ls)) != 0)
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

// loadstring (text, chunk name), for text only.
int lua_loadstring_text(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    const char* chunk_name = luaL_optstring(ls, 2, text);
    if (is_compiled_chunk(text, length))
        return refuse_compiled_chunk(ls);
    return load_result(ls, load_named_chunk(ls, text, length, chunk_name, loading_for_untrusted_code(ls)));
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
    return load_result(ls, load_named_chunk(ls, text, length, chunk_name, loading_for_untrusted_code(ls)));
}

// The pcall of a managed interpreter: the runaway stop goes on to the outermost call.
int guarded_pcall(lua_State* ls) {
    luaL_checkany(ls, 1);
    const int status = lua_pcall(ls, lua_gettop(ls) - 1, LUA_MULTRET, 0);
    if (status == 0) {
        lua_pushboolean(ls, 1);
        lua_insert(ls, 1);
        return lua_gettop(ls);
    }
    if (!lua_isstring(ls, -1))
        return luaL_error(ls, "%s", lua_malformed_pcall_error);
    if (holds_runaway_stop(ls, -1))
        return lua_error(ls);
    lua_pushboolean(ls, 0);
    lua_insert(ls, -2);
    return 2;
}

// The message handler of guarded_xpcall: the runaway stop passes the script's handler by.
int guarded_xpcall_handler(lua_State* ls) {
    if (holds_runaway_stop(ls, 1))
        return 1;
    if (!lua_isfunction(ls, lua_upvalueindex(1))) {
        lua_pushliteral(ls, "error in error handling");
        return 1;
    }
    lua_pushvalue(ls, lua_upvalueindex(1));
    lua_insert(ls, 1);
    lua_call(ls, lua_gettop(ls) - 1, 1);
    return 1;
}

// xpcall (f, handler), unable to catch the runaway stop, as pcall is.
int guarded_xpcall(lua_State* ls) {
    luaL_checkany(ls, 2);
    lua_settop(ls, 2);
    lua_pushcclosure(ls, guarded_xpcall_handler, 1);
    lua_insert(ls, 1);
    const int status = lua_pcall(ls, 0, LUA_MULTRET, 1);
    if (status != 0 && holds_runaway_stop(ls, -1))
        return lua_error(ls);
    lua_pushboolean(ls, status == 0);
    lua_replace(ls, 1);
    return lua_gettop(ls);
}

// coroutine.resume, which would otherwise hand the runaway stop back as a result.
int guarded_resume(lua_State* ls) {
    lua_pushvalue(ls, lua_upvalueindex(1));
    lua_insert(ls, 1);
    lua_call(ls, lua_gettop(ls) - 1, LUA_MULTRET);
    if (!lua_toboolean(ls, 1) && lua_gettop(ls) >= 2 && holds_runaway_stop(ls, 2)) {
        lua_settop(ls, 2);
        return lua_error(ls);
    }
    return lua_gettop(ls);
}

// Lua's own libraries: no io, os, package or debug.
void open_standard_libraries(lua_State* ls) {
    const luaL_Reg libraries[] = {
        {"", luaopen_base},
        {LUA_STRLIBNAME, luaopen_string},
        {LUA_TABLIBNAME, luaopen_table},
        {LUA_MATHLIBNAME, luaopen_math},
    };
    for (const luaL_Reg& library : libraries) {
        lua_pushcfunction(ls, library.func);
        lua_pushstring(ls, library.name);
        lua_call(ls, 1, 0);
    }
}

void replace_loaders(lua_State* ls) {
    lua_register(ls, "loadfile", lua_loadfile_checked);
    lua_register(ls, "dofile", lua_dofile_checked);
    lua_register(ls, "loadstring", lua_loadstring_text);
    lua_register(ls, "load", lua_load_text);
}

void replace_protected_calls(lua_State* ls) {
    lua_register(ls, "pcall", guarded_pcall);
    lua_register(ls, "xpcall", guarded_xpcall);
    lua_getglobal(ls, "coroutine");
    if (lua_istable(ls, -1)) {
        lua_getfield(ls, -1, "resume");
        lua_pushcclosure(ls, guarded_resume, 1);
        lua_setfield(ls, -2, "resume");
    }
    lua_pop(ls, 1);
}

}  // namespace

lua_state_manager::lua_state_manager(bool managed_, bool guarded_)
    : managed(managed_), guarded(managed_ || guarded_) {}

lua_state_manager::~lua_state_manager() {
    if (state)
        lua_close(state);
}

lua_State* lua_state_manager::manager_state() {
    if (!state)
        lua_init_state();
    return state;
}

void lua_state_manager::lua_init_state() {
    if (state)
        return;
    state = guarded ? lua_newstate(lua_limited_alloc, this) : luaL_newstate();
    if (!state)
        return;
    lua_State* ls = state;
    const int top = lua_gettop(ls);

    lua_atpanic(ls, lua_panic_save);
    lua_pushlightuserdata(ls, this);
    lua_setfield(ls, LUA_REGISTRYINDEX, owner_registry_key);

    open_standard_libraries(ls);
    open_kills_library(ls);
    open_you_library(ls);
    open_item_library(ls);
    open_food_library(ls);
    open_quarn_library(ls);
    open_file_library(ls);
    open_options_table(ls);
    open_monster_access(ls);
    open_pmatch(ls);

    run_lua_file("clua/macro.lua", true, true);
    run_lua_string("chk_startgame = { }", "base", 0);

    replace_loaders(ls);
    if (guarded)
        replace_protected_calls(ls);
    if (managed)
        run_lua_file("clua/userbase.lua", true, true);

    // Last, so that the start-up scripts above load files as trusted.
    lua_pushboolean(ls, managed);
    lua_setfield(ls, LUA_REGISTRYINDEX, managed_registry_key);
    lua_settop(ls, top);
}

int lua_state_manager::run_lua_file(const std::string& file, bool trusted, bool die_on_fail) {
    // First, so that creation's own scripts run before this one.
    lua_State* ls = manager_state();

    if (const auto found = loaded_files.find(file); found != loaded_files.end()) {
        // A file that failed must not be reported as run when asked for again.
        if (found->second.result != 0) {
            error = found->second.error;
            if (die_on_fail)
                end_program(1, false, "Lua execfile error (%s): %s", file.c_str(), error.c_str());
        }
        return found->second.result;
    }
    loaded_files.emplace(file, file_run{});

    int result;
    if (!ls) {
        result = LUA_ERRMEM;
        set_error(result, nullptr);
    } else {
        const bool untrusted = managed && !trusted;
        result = load_lua_file_checked(ls, file.c_str(), trusted || !managed, die_on_fail,
                                       untrusted || untrusted_code_running());
        if (result == 0) {
            if (untrusted)
                ++untrusted_run_depth;
            {
                const lua_call_throttle throttle(this);
                result = lua_pcall(ls, 0, 0, 0);
            }
            if (untrusted)
                --untrusted_run_depth;
        }
        set_error(result, nullptr);
    }
    loaded_files[file] = file_run{result, result != 0 ? error : std::string()};

    if (die_on_fail && !error.empty())
        end_program(1, false, "Lua execfile error (%s): %s", file.c_str(), error.c_str());
    return result;
}

int lua_state_manager::run_lua_string(const std::string& code, const std::string& context, int nresults) {
    const int status = load_lua_string(code, context);
    if (status != 0)
        return status;
    int result;
    {
        const lua_call_throttle throttle(this);
        result = lua_pcall(state, 0, nresults, 0);
    }
    set_error(result, state);
    return result;
}

int lua_state_manager::load_lua_buffer(const char* bytes, std::size_t length, const char* chunk_name,
                                       bool allow_compiled) {
    lua_State* ls = manager_state();
    if (!ls) {
        set_error(LUA_ERRMEM, nullptr);
        return LUA_ERRMEM;
    }
    if (!allow_compiled && is_compiled_chunk(bytes, length)) {
        error = std::string(chunk_name) + ": " + compiled_chunk_refused;
        return LUA_ERRSYNTAX;
    }
    // Lua text that untrusted code had the game run (option text's Lua, given to
    // quarn.setopt) is untrusted too.
    const int status = load_named_chunk(ls, bytes, length, chunk_name, untrusted_code_running());
    set_error(status, ls);
    return status;
}

int lua_state_manager::load_lua_string(const std::string& text, const std::string& chunk_name) {
    return load_lua_buffer(text.data(), text.size(), chunk_name.c_str());
}

void lua_state_manager::set_registry(const char* key) {
    if (lua_State* ls = manager_state()) {
        const lua_ceiling_lifted lifted(*this);
        lua_setfield(ls, LUA_REGISTRYINDEX, key);
    }
}

void lua_state_manager::set_global(const char* name) {
    lua_State* ls = manager_state();
    if (!ls)
        return;
    // Raw, so that a script's metatable on the globals cannot raise an error here, outside
    // any protected call.
    const lua_ceiling_lifted lifted(*this);
    lua_pushstring(ls, name);
    lua_insert(ls, -2);
    lua_rawset(ls, LUA_GLOBALSINDEX);
}

std::string lua_state_manager::store_registry_value(lua_State* ls) {
    if (!ls)
        ls = manager_state();
    const std::string key = "__cru" + std::to_string(registry_counter++);
    if (ls) {
        const lua_ceiling_lifted lifted(*this);
        lua_setfield(ls, LUA_REGISTRYINDEX, key.c_str());
    }
    return key;
}

void lua_state_manager::set_error(int code, lua_State* ls) {
    if (code == 0) {
        error.clear();
        return;
    }
    if (!ls)
        ls = state;
    if (!ls) {
        error = "<LUA not initialized>";
        return;
    }
    if (lua_gettop(ls) > 0 && lua_isstring(ls, -1)) {
        // A number error value turns into text in place.
        const lua_ceiling_lifted lifted(*this);
        error = lua_tostring(ls, -1);
    } else
        error = "<Unknown error>";
    if (lua_gettop(ls) > 0)
        lua_pop(ls, 1);

    // What the failed call left behind is freed now, while no ceiling binds, so that the
    // next call is not refused for it. Protected: finalisers may raise errors.
    if (code == LUA_ERRMEM && guarded && state && mixed_call_depth == 0 && lua_cpcall(state, collect_garbage, nullptr) != 0)
        lua_pop(state, 1);
}

lua_call_throttle::lua_call_throttle(lua_state_manager* lua_) : lua(lua_) {
    if (lua->guarded) {
        if (lua->throttle_unit < 1)
            lua->throttle_unit = 500;
        if (lua->throttle_sleep_start < 1)
            lua->throttle_sleep_start = 1;
        if (lua->throttle_sleep_end < lua->throttle_sleep_start)
            lua->throttle_sleep_end = lua->throttle_sleep_start;
        if (lua->mixed_call_depth == 0) {
            // A lift that a memory error unwound past (the system's own refusal) ends here.
            if (lua->ceiling_lift_depth > 0) {
                lua->ceiling_lift_depth = 1;
                lua->end_ceiling_lift();
            }
            lua_sethook(lua->state, lua_state_manager::lua_throttle_hook, LUA_MASKCOUNT, lua->throttle_unit);
            lua->throttle_sleep_ms = 0;
            lua->n_throttle = 0;
        }
    }
    if (++lua->mixed_call_depth == 1)
        state_registry()[lua->state] = lua;
}

lua_call_throttle::~lua_call_throttle() {
    if (--lua->mixed_call_depth == 0)
        state_registry().erase(lua->state);
}

// The collector stops while the ceiling is lifted: a step taken by a push could run a
// script's finaliser, which must not grow past the ceiling.
lua_ceiling_lifted::lua_ceiling_lifted(lua_state_manager& lua) : lua_ceiling_lifted(&lua) {}

lua_ceiling_lifted::lua_ceiling_lifted(lua_State* ls) : lua_ceiling_lifted(running_lua_owner(ls)) {}

lua_ceiling_lifted::lua_ceiling_lifted(lua_state_manager* lua) : owner(lua) {
    if (owner && owner->ceiling_lift_depth++ == 0 && owner->state)
        lua_gc(owner->state, LUA_GCSTOP, 0);
}

lua_ceiling_lifted::~lua_ceiling_lifted() {
    if (owner && owner->ceiling_lift_depth > 0)
        owner->end_ceiling_lift();
}

void lua_state_manager::end_ceiling_lift() {
    if (--ceiling_lift_depth == 0 && state)
        lua_gc(state, LUA_GCRESTART, 0);
}

lua_untrusted_caller::lua_untrusted_caller(lua_State* ls) {
    lua_state_manager* lua = state_owner(ls);
    if (lua && lua_stack_is_untrusted(ls)) {
        owner = lua;
        ++owner->untrusted_caller_depth;
    }
}

lua_untrusted_caller::~lua_untrusted_caller() {
    if (owner)
        --owner->untrusted_caller_depth;
}

bool chunk_name_is_untrusted(const char* chunk_name) {
    const char* name = chunk_name + chunk_mark_position(chunk_name);
    return std::strncmp(name, untrusted_chunk_mark, std::strlen(untrusted_chunk_mark)) == 0;
}

bool lua_stack_is_untrusted(lua_State* ls) {
    lua_Debug frame;
    for (int level = 0; lua_getstack(ls, level, &frame); ++level)
        if (lua_getinfo(ls, "S", &frame) && chunk_name_is_untrusted(frame.source))
            return true;
    return false;
}

lua_state_manager* running_lua_owner(lua_State* ls) {
    const auto& registry = state_registry();
    if (const auto found = registry.find(ls); found != registry.end())
        return found->second;
    // A coroutine's thread: the owner of its interpreter, when that owner's call is running.
    lua_state_manager* owner = state_owner(ls);
    return owner && owner->mixed_call_depth > 0 ? owner : nullptr;
}

bool vm_is_managed(lua_State* ls) {
    lua_getfield(ls, LUA_REGISTRYINDEX, managed_registry_key);
    const bool managed = lua_toboolean(ls, -1);
    lua_pop(ls, 1);
    return managed;
}

std::string quote_lua_string(const std::string& text) {
    return replace_all(replace_all(text, "\\", "\\\\"), "\"", "\\\"");
}
