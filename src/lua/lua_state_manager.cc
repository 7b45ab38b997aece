#include "lua/lua_state_manager.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include <lua.hpp>

#include "core/end_program.h"
#include "core/global_resets.h"
#include "core/string_util.h"
#include "core/game_state.h"
#include "lua/lua_bounded_strings.h"
#include "lua/lua_charged_library.h"
#include "lua/lua_file_library.h"
#include "lua/lua_options_table.h"
#include "lua/lua_protected_calls.h"
#include "lua/lua_sandbox.h"
#include "lua/lua_script_loaders.h"
#include "lua/lua_text_pattern.h"
#include "platform/clock.h"
#include "ui/console/console.h"

lua_state_manager user_lua(true);

namespace {

// Registry key of the owner, so that a coroutine's thread finds the owner of its interpreter.
constexpr const char* owner_registry_key = "lua_state_owner";
constexpr const char* managed_registry_key = "lua_vm_is_managed";

// The owners running a guarded call, by interpreter.
std::map<lua_State*, lua_state_manager*>& state_registry() {
    static std::map<lua_State*, lua_state_manager*> registry;
    return registry;
}

// The stop with the script position of the level in front. The message may grow past the
// ceiling: a memory error in its place could be caught.
[[noreturn]] void raise_runaway_stop(lua_State* ls, lua_state_manager& lua, int level) {
    {
        const lua_ceiling_lifted lifted(lua);
        luaL_where(ls, level);
        lua_pushstring(ls, lua_runaway_script_error);
        lua_concat(ls, 2);
    }
    lua_error(ls);
    std::abort();  // lua_error does not return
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

    // Once stopped, the call only has to unwind: no more delays.
    if (!lua->runaway_stopped && !lua->runaway_hook_run() && !lua->pay_charged_work())
        return;
    // In a hook, level 0 is the running script.
    raise_runaway_stop(ls, *lua, 0);
}

bool lua_state_manager::runaway_hook_run() {
    pace_runaway_script();
    if (n_throttle <= lua_throttle_limit)
        return false;
    n_throttle = lua_throttle_limit;
    runaway_stopped = true;
    return true;
}

bool lua_state_manager::pay_charged_work() {
    for (; work_owed >= throttle_unit; work_owed -= throttle_unit)
        if (runaway_hook_run())
            return true;
    return false;
}

void lua_state_manager::charge_work(lua_State* ls, long long instructions) {
    if (!guarded || mixed_call_depth == 0 || instructions <= 0)
        return;
    // Level 1: the script that called the library function.
    if (runaway_stopped)
        raise_runaway_stop(ls, *this, 1);
    work_owed += instructions;
    if (pay_charged_work())
        raise_runaway_stop(ls, *this, 1);
}

void lua_charge_work(lua_State* ls, long long instructions) {
    if (lua_state_manager* owner = running_lua_owner(ls))
        owner->charge_work(ls, instructions);
}

void lua_state_manager::pace_runaway_script() {
    if (throttle_sleep_ms == 0)
        throttle_sleep_ms = throttle_sleep_start;
    else if (throttle_sleep_ms < throttle_sleep_end && throttle_sleep_ms <= INT_MAX / 2)
        throttle_sleep_ms *= 2;
    ++n_throttle;
    throttle_sleep(throttle_sleep_ms);
}

// Growth is refused only while a guarded call runs, so creation and compiling between
// calls always succeed.
void* lua_state_manager::lua_limited_alloc(void* ud, void* block, std::size_t old_size, std::size_t new_size) {
    auto* lua = static_cast<lua_state_manager*>(ud);
    const long long growth = static_cast<long long>(new_size) - static_cast<long long>(old_size);
    if (growth > 0 && !lua->fits_ceiling(growth))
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
    if (game_state.game_started && !game_state.saving_game && !game_state.updating_scores &&
        game_state.panic_save_hook)
        game_state.panic_save_hook();
    return 0;
}

int collect_garbage(lua_State* ls) {
    lua_gc(ls, LUA_GCCOLLECT, 0);
    return 0;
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
    bound_string_library(ls);
    // Strings share one metatable: a script must not redirect the methods of every string.
    lua_pushliteral(ls, "");
    if (lua_getmetatable(ls, -1)) {
        lua_lock_metatable(ls, -1);
        lua_pop(ls, 1);
    }
    lua_pop(ls, 1);
}

// Closes user_lua while the statics its library functions use (the pmatch cache, the
// state registry) still exist: both are made first, so their destructors run after this.
void close_user_lua_at_exit() {
    user_lua.close_state();
}

void close_user_lua_before_statics() {
    static const bool registered = [] {
        pmatch_cache_entries();
        state_registry();
        return std::atexit(close_user_lua_at_exit) == 0;
    }();
    (void)registered;
}

}  // namespace

lua_state_manager::lua_state_manager(bool managed_, bool guarded_)
    : managed(managed_), guarded(managed_ || guarded_) {}

lua_state_manager::~lua_state_manager() {
    // Emptied, so that owners destroyed after it at exit see no interpreter.
    if (state)
        lua_close(state);
    state = nullptr;
}

void lua_state_manager::close_state() {
    if (mixed_call_depth > 0)
        return;
    if (state)
        lua_close(state);
    state = nullptr;
    error.clear();
    loaded_files.clear();
    registry_counter = 0;
    throttle_sleep_ms = 0;
    n_throttle = 0;
    memory_used = 0;
    untrusted_run_depth = 0;
    ceiling_lift_depth = 0;
    call_growth = 0;
    work_owed = 0;
    runaway_stopped = false;
}

bool lua_state_manager::fits_ceiling(long long growth) const {
    return !guarded || mixed_call_depth == 0 || ceiling_lift_depth > 0 || memory_used + growth <= memory_ceiling;
}

bool lua_state_manager::charge_memory(std::size_t bytes) {
    if (!fits_ceiling(static_cast<long long>(bytes)))
        return false;
    memory_used += static_cast<int>(bytes);
    return true;
}

bool lua_state_manager::charge_call_growth(std::size_t bytes) {
    if (!guarded || mixed_call_depth == 0)
        return true;
    if (call_growth + static_cast<long long>(bytes) > memory_ceiling)
        return false;
    call_growth += static_cast<long long>(bytes);
    return true;
}

void lua_state_manager::release_memory(std::size_t bytes) {
    memory_used -= static_cast<int>(bytes);
}

void reset_user_lua() {
    if (user_lua.mixed_call_depth > 0)
        return;
    user_lua.close_state();
    user_lua.throttle_unit = 10000;
    user_lua.throttle_sleep_start = 2;
    user_lua.throttle_sleep_end = 800;
}

static const global_reset_registration reset_user_lua_registration(70, reset_user_lua, {"user_lua"});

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
    if (this == &user_lua)
        close_user_lua_before_statics();
    lua_State* ls = state;
    const int top = lua_gettop(ls);

    lua_atpanic(ls, lua_panic_save);
    lua_pushlightuserdata(ls, this);
    lua_setfield(ls, LUA_REGISTRYINDEX, owner_registry_key);

    open_standard_libraries(ls);
    if (guarded)
        charge_library_work(ls);
    if (game_state.open_game_libraries_hook)
        game_state.open_game_libraries_hook(ls);
    open_file_library(ls);
    open_options_table(ls);
    open_monster_access(ls);
    open_pmatch(ls);

    run_lua_file("clua/macro.lua", true, true);
    run_lua_string("chk_startgame = { }", "base", 0);

    replace_loaders(ls);
    if (guarded) {
        remove_finaliser_makers(ls);
        replace_protected_calls(ls);
    }
    if (managed)
        run_lua_file("clua/userbase.lua", true, true);
    record_game_globals(ls);

    // Last, so that the start-up scripts above load files as trusted.
    lua_pushboolean(ls, managed);
    lua_setfield(ls, LUA_REGISTRYINDEX, managed_registry_key);
    lua_settop(ls, top);
}

int lua_state_manager::run_lua_file(const std::string& file, bool trusted, bool die_on_fail) {
    return run_file(file, trusted || !managed, die_on_fail, false);
}

int lua_state_manager::run_untrusted_lua_file(const std::string& file) {
    return run_file(file, false, false, true);
}

int lua_state_manager::run_file(const std::string& file, bool trusted_name, bool die_on_fail, bool sandboxed) {
    // First, so that creation's own scripts run before this one.
    lua_State* ls = manager_state();

    if (const auto found = loaded_files.find(file); found != loaded_files.end()) {
        // A file that failed must not be reported as run when asked for again.
        if (found->second.result != 0) {
            error = found->second.error;
            if (die_on_fail)
                end_program_with_reason(1, error, "Lua execfile error (%s)", file.c_str());
        }
        return found->second.result;
    }
    loaded_files.emplace(file, file_run{});

    int result;
    if (!ls) {
        result = LUA_ERRMEM;
        set_error(result, nullptr);
    } else {
        result = load_lua_file_checked(ls, file.c_str(), trusted_name, die_on_fail);
        if (result == 0 && sandboxed) {
            lua_pushcfunction(ls, lua_run_sandboxed);
            lua_insert(ls, -2);
            ++untrusted_run_depth;
            result = guarded_call(ls, 1, 0);
            --untrusted_run_depth;
        } else if (result == 0) {
            result = guarded_call(ls, 0, 0);
        }
        set_error(result, nullptr);
    }
    loaded_files[file] = file_run{result, result != 0 ? error : std::string()};

    if (die_on_fail && !error.empty())
        end_program_with_reason(1, error, "Lua execfile error (%s)", file.c_str());
    return result;
}

int lua_state_manager::run_lua_string(const std::string& code, const std::string& context, int nresults) {
    const int status = load_lua_string(code, context);
    if (status != 0)
        return status;
    const int result = guarded_call(state, 0, nresults);
    set_error(result, state);
    return result;
}

int lua_state_manager::guarded_call(lua_State* ls, int nargs, int nresults) {
    const lua_call_throttle throttle(this);
    if (!runaway_stopped)
        return lua_pcall(ls, nargs, nresults, 0);
    lua_pop(ls, nargs + 1);
    const lua_ceiling_lifted lifted(*this);
    lua_pushstring(ls, lua_runaway_script_error);
    return LUA_ERRRUN;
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
    const int status = luaL_loadbuffer(ls, bytes, length, chunk_name);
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
            lua->work_owed = 0;
        }
    }
    if (lua->mixed_call_depth == 0)
        lua->runaway_stopped = false;
    if (++lua->mixed_call_depth == 1)
        state_registry()[lua->state] = lua;
}

lua_call_throttle::~lua_call_throttle() {
    if (--lua->mixed_call_depth == 0) {
        state_registry().erase(lua->state);
        lua->call_growth = 0;
    }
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

void lua_lock_metatable(lua_State* ls, int index) {
    lua_pushboolean(ls, 0);
    lua_setfield(ls, index < 0 ? index - 1 : index, "__metatable");
}

bool lua_holds_runaway_stop(lua_State* ls, int index) {
    // Only a string can hold it; a number error value must stay a number.
    return lua_type(ls, index) == LUA_TSTRING && std::strstr(lua_tostring(ls, index), lua_runaway_script_error);
}

void lua_pass_on_runaway_stop(lua_State* ls) {
    lua_state_manager* owner = running_lua_owner(ls);
    // Level 1: the script that called the library function.
    if (owner && owner->runaway_stop_raised())
        raise_runaway_stop(ls, *owner, 1);
}

lua_state_manager* lua_owner_of(lua_State* ls) {
    lua_getfield(ls, LUA_REGISTRYINDEX, owner_registry_key);
    auto* owner = static_cast<lua_state_manager*>(lua_touserdata(ls, -1));
    lua_pop(ls, 1);
    return owner;
}

lua_state_manager* running_lua_owner(lua_State* ls) {
    const auto& registry = state_registry();
    if (const auto found = registry.find(ls); found != registry.end())
        return found->second;
    // A coroutine's thread: the owner of its interpreter, when that owner's call is running.
    lua_state_manager* owner = lua_owner_of(ls);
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
