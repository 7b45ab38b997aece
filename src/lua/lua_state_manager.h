// The owner of a Lua interpreter: creation with the game's libraries, the guards of every
// call (count hook, memory ceiling, a pcall that cannot swallow the stop), script files
// loaded by checked names, and calls of Lua functions by name.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "lua/lua_call.h"

struct lua_State;
struct lua_Debug;

// The error raised by the count hook once a call has run too long.
inline constexpr const char* lua_runaway_script_error = "666: Killing badly-behaved Lua script.";
// The error of a pcall whose error value is neither text nor a number.
inline constexpr const char* lua_malformed_pcall_error = "667: Malformed response to guarded pcall.";
// A managed interpreter's allocations may not grow past this while a call runs.
inline constexpr long long lua_memory_ceiling = 2097151;
// The count hook stops a call at its 101st run.
inline constexpr int lua_throttle_limit = 100;
// Bytes that a library function copies or builds are charged as one VM instruction per
// this many (see charge_work).
inline constexpr long long lua_bytes_per_instruction = 16;

class lua_state_manager {
public:
    // A managed owner is also guarded. A guarded one runs under the count hook and the
    // memory ceiling, with a pcall that cannot swallow the stop.
    explicit lua_state_manager(bool managed) : lua_state_manager(managed, managed) {}
    lua_state_manager(bool managed, bool guarded);
    ~lua_state_manager();
    lua_state_manager(const lua_state_manager&) = delete;
    lua_state_manager& operator=(const lua_state_manager&) = delete;

    // The interpreter, created with the game's libraries on first use; null when creation failed.
    lua_State* manager_state();
    operator lua_State*() { return manager_state(); }
    // Whether an interpreter exists, without creating one.
    bool has_state() const { return state != nullptr; }

    // 0 ran; -1 name refused or file not found; otherwise Lua's error code. A file runs at
    // most once per owner; asking again gives the first run's result and error text.
    // trusted allows the game's own script names ("clua"); the file runs as the player's.
    int run_lua_file(const std::string& file, bool trusted, bool die_on_fail);
    // As run_lua_file for code from outside the player's own files (a saved game's Lua side
    // file): the name is tested as untrusted, the chunk runs in an environment of its own
    // that offers nothing of the game, and only the plain data it leaves in its globals is
    // copied into the real ones (see lua_sandbox.h). A failure never ends the program.
    int run_untrusted_lua_file(const std::string& file);
    // 0 ran, else Lua's error code; nresults results stay on the stack.
    int run_lua_string(const std::string& code, const std::string& context, int nresults = 0);
    // luaL_loadbuffer: on success the chunk is on the stack and the error text is empty;
    // on failure the error text is set and the message removed. Compiled (binary) chunks
    // are refused unless allow_compiled is set, which only the game's own caches may ask.
    int load_lua_buffer(const char* bytes, std::size_t length, const char* chunk_name,
                        bool allow_compiled = false);
    int load_lua_string(const std::string& text, const std::string& chunk_name);

    // Each pops the top value: into the interpreter's registry, a global (raw), or the
    // registry under a new "__cru<n>" key, which is returned. store_registry_value works on
    // ls (a thread of this interpreter) when one is given.
    void set_registry(const char* key);
    void set_global(const char* name);
    std::string store_registry_value(lua_State* ls = nullptr);

    // Code 0 empties the error text; otherwise the text becomes the message on the top of
    // the stack of ls (or of the interpreter), which is removed.
    void set_error(int code, lua_State* ls = nullptr);

    // True while run_untrusted_lua_file runs a chunk.
    bool in_untrusted_run() const { return untrusted_run_depth > 0; }

    // True from the moment the count hook stopped a runaway script until the outermost
    // call ends: every guarded call nested in it fails at once with the stop, and game code
    // called by a script passes the stop on (lua_pass_on_runaway_stop).
    bool runaway_stop_raised() const { return runaway_stopped; }

    // C++ memory that a library function holds on a script's behalf, counted with the
    // interpreter's own: false (nothing counted) when it would pass the ceiling while a
    // call of a managed owner runs. Released by the owner of the memory when it frees it.
    bool charge_memory(std::size_t bytes);
    void release_memory(std::size_t bytes);
    // Work that a library function does in C on a script's behalf, in VM instructions: it
    // is added to the count hook's budget, so that a loop of costly calls meets the runaway
    // stop as a loop of instructions does. The hook runs it completes are run now, and
    // the stop is raised in ls (at the library function's caller) when it comes. Nothing
    // outside a guarded call.
    void charge_work(lua_State* ls, long long instructions);

    // Growth of data that the game keeps on its own (the options) caused by a script: at
    // most the ceiling's worth in one outermost call; false when it does not fit.
    bool charge_call_growth(std::size_t bytes);

    // Closes the interpreter and forgets what ran in it (files, registry keys, error text,
    // counters); the next use creates a fresh one. Does nothing while a call runs.
    void close_state();

    // Calls of global Lua functions by name. The values after the format are its argument
    // values and then the out-pointers of its result letters.
    // True when the function existed and ran; a missing function leaves the error text empty.
    template <typename... Args>
    bool call_lua_function(const char* fn, const char* format, Args&&... args) {
        const lua_call_value values[] = {lua_call_value(std::forward<Args>(args))..., lua_call_value(0)};
        return call_function_values(fn, format, std::span<const lua_call_value>(values, sizeof...(Args)));
    }
    // The function's one result as a truth value; def when it is missing or failed.
    template <typename... Args>
    bool call_lua_predicate(bool def, const char* fn, const char* format, Args&&... args) {
        const lua_call_value values[] = {lua_call_value(std::forward<Args>(args))..., lua_call_value(0)};
        return call_predicate_values(def, fn, format, std::span<const lua_call_value>(values, sizeof...(Args)));
    }
    // Calls the functions 1, 2, ... of the global table name; true when it is a table.
    template <typename... Args>
    bool call_lua_hook_list(const char* name, const char* format, Args&&... args) {
        const lua_call_value values[] = {lua_call_value(std::forward<Args>(args))..., lua_call_value(0)};
        return call_hook_list_values(name, format, std::span<const lua_call_value>(values, sizeof...(Args)));
    }
    // The caller pushed nargs values; with a name that global is called, with null the
    // function below the arguments. The results stay on the stack.
    bool call_lua_function_stack(const char* fn, int nargs, int nresults);
    // Reads the results a format asks for into the out-pointers and removes them.
    template <typename... Outs>
    void pop_lua_results(const char* format, Outs... outs) {
        const lua_call_value values[] = {lua_call_value(outs)..., lua_call_value(0)};
        pop_results_values(format, std::span<const lua_call_value>(values, sizeof...(Outs)));
    }

    std::string error;
    const bool managed;
    const bool guarded;
    // While a call runs, allocations may not grow the interpreter past this.
    long long memory_ceiling = lua_memory_ceiling;
    // VM instructions between two runs of the count hook; a caller may change it for one call.
    int throttle_unit = 10000;
    int throttle_sleep_ms = 0;
    int throttle_sleep_start = 2;
    int throttle_sleep_end = 800;
    int n_throttle = 0;
    int mixed_call_depth = 0;
    int memory_used = 0;

private:
    friend class lua_call_throttle;
    friend class lua_ceiling_lifted;

    // The outcome of a script file's first run, kept by name.
    struct file_run {
        int result = 0;
        std::string error;
    };

    void lua_init_state();
    // Whether growth fits under the ceiling (always in an owner that is not managed, outside
    // a call, or while the ceiling is lifted).
    bool fits_ceiling(long long growth) const;
    // One run of the count hook's delay, doubling as it goes.
    void pace_runaway_script();
    // One run of the count hook: its delay, then true (the stop is raised) past the limit.
    bool runaway_hook_run();
    // The hook runs that the charged work fills; true when the stop comes.
    bool pay_charged_work();
    int run_file(const std::string& file, bool trusted_name, bool die_on_fail, bool sandboxed);
    // lua_pcall of the function below nargs arguments inside a guarded-call scope; a call
    // nested in one that the runaway stop ends fails with the stop without running.
    int guarded_call(lua_State* ls, int nargs, int nresults);
    void end_ceiling_lift();
    static void* lua_limited_alloc(void* ud, void* block, std::size_t old_size, std::size_t new_size);
    static void lua_throttle_hook(lua_State* ls, lua_Debug* ar);

    bool call_function_values(const char* fn, const char* format, std::span<const lua_call_value> values);
    bool call_predicate_values(bool def, const char* fn, const char* format,
                               std::span<const lua_call_value> values);
    bool call_hook_list_values(const char* name, const char* format, std::span<const lua_call_value> values);
    void pop_results_values(const char* format, std::span<const lua_call_value> values);
    // Pushes the arguments after the function on the stack and calls it guarded; false
    // with the error text set when the values do not fit the format or the call failed.
    bool call_with_format(lua_State* ls, const char* format, std::span<const lua_call_value> values,
                          int nresults, std::size_t& next_value);

    lua_State* state = nullptr;
    std::map<std::string, file_run> loaded_files;
    unsigned long registry_counter = 0;
    int untrusted_run_depth = 0;
    int ceiling_lift_depth = 0;
    long long call_growth = 0;
    // Charged work not yet paid by a hook run, in instructions.
    long long work_owed = 0;
    bool runaway_stopped = false;
};

// Brackets one guarded call: at the outermost call of a managed owner it arms the count
// hook and resets its counters; while any call runs the memory ceiling binds and the
// owner is found from its interpreter.
class lua_call_throttle {
public:
    explicit lua_call_throttle(lua_state_manager* lua);
    ~lua_call_throttle();
    lua_call_throttle(const lua_call_throttle&) = delete;
    lua_call_throttle& operator=(const lua_call_throttle&) = delete;

private:
    lua_state_manager* lua;
};

// Held while game code pushes values into Lua on its own behalf (names, arguments, error
// texts, the runaway stop) while C++ objects live on its stack: a refused allocation
// would raise a memory error that unwinds past their destructors. What the script grows
// stays under the ceiling. Never held across a call of Lua code.
class lua_ceiling_lifted {
public:
    explicit lua_ceiling_lifted(lua_state_manager& lua);
    // For the owner running a call in ls's interpreter; none binds a ceiling otherwise.
    explicit lua_ceiling_lifted(lua_State* ls);
    ~lua_ceiling_lifted();
    lua_ceiling_lifted(const lua_ceiling_lifted&) = delete;
    lua_ceiling_lifted& operator=(const lua_ceiling_lifted&) = delete;

private:
    explicit lua_ceiling_lifted(lua_state_manager* lua);
    lua_state_manager* owner;  // null when no ceiling binds
};

// Makes the metatable at index unreadable and unchangeable by scripts (getmetatable gives
// false): no script may give the game's values a finaliser or other metamethods.
void lua_lock_metatable(lua_State* ls, int index);

// charge_work for the owner running a guarded call in ls's interpreter, if any.
void lua_charge_work(lua_State* ls, long long instructions);

// Whether the value at index is an error text that holds the runaway stop.
bool lua_holds_runaway_stop(lua_State* ls, int index);

// Called by a library function once game code it ran for its Lua caller has returned
// (no C++ object of its own alive): raises the runaway stop again when a call nested in
// that game code ended with it, so that the stop reaches the outermost call.
void lua_pass_on_runaway_stop(lua_State* ls);

// The user's interpreter: options Lua, hooks, key macros, the saved game's Lua side file
// and search expressions. Closed at exit before the statics its functions use are gone.
extern lua_state_manager user_lua;

// A fresh user interpreter: user_lua is closed and made again at its next use.
void reset_user_lua();

// The owner of an interpreter or of one of its threads, whether or not a call runs.
lua_state_manager* lua_owner_of(lua_State* ls);

// The owner running a guarded call in this interpreter (or one of its threads), else null.
lua_state_manager* running_lua_owner(lua_State* ls);

// The registry value "lua_vm_is_managed" as a boolean; the stack is left as it was.
bool vm_is_managed(lua_State* ls);

// Backslashes doubled, then double quotes escaped, for a double-quoted Lua string.
std::string quote_lua_string(const std::string& text);
