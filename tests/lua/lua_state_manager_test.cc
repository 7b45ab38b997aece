/*
 * Runs scripts through lua_state_manager and judges each run by its return value, the text left in
 * the error field and, for endless loops, the delays that recorded_sleeps noted. Most checks end
 * in lua_eval, which is itself a complete run: it replaces the error field, so error is checked
 * before the next lua_eval. Managers built with true carry the hook, the memory ceiling and the
 * stricter library set; those built with false serve as the contrast. The global user_lua and
 * current_options outlive a single test, so tests that change them clear up afterwards. The C
 * functions that scripts call back reach their test through file-level pointers.
 */
#include "lua/lua_state_manager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <lua.hpp>

#include "lua/lua_script_loaders.h"
#include "lua_test_support.h"
#include "options/option_values.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The count hook's delays in milliseconds, from the first run to the stop at the 101st.
std::vector<int> runaway_delays() {
    // The loop gives nine delays, 2, 4, 8 up to 512, and the resize appends 92 more of 1024. That
    // adds up to 1022 + 94208 = 95230 ms, about a minute and a half if it were really slept, so
    // tests of endless loops need a recorded_sleeps object.
    std::vector<int> delays;
    for (int ms = 2; ms <= 512; ms *= 2)
        delays.push_back(ms);
    delays.resize(101, 1024);
    return delays;
}

TEST(lua_state_manager, creation_opens_the_game_libraries_and_runs_the_start_up_scripts) {
    // The flag is the only difference between the two: true gives the managed user interpreter,
    // false the level design one with looser limits.
    lua_state_manager user(true);
    lua_state_manager level_design(false);
    // Construction makes no Lua state. manager_state() makes it on demand, and so does the
    // conversion to lua_State*, which is the first thing asked of level_design here.
    EXPECT_FALSE(user.has_state());
    ASSERT_NE(user.manager_state(), nullptr);
    ASSERT_NE(static_cast<lua_State*>(level_design), nullptr);

    struct global_case {
        const char* expression;
        const char* user;
        const char* level_design;
    };
    const global_case cases[] = {
        {"type(io)", "nil", "nil"},
        {"type(os)", "nil", "nil"},
        {"type(package)", "nil", "nil"},
        {"type(require)", "nil", "nil"},
        {"type(debug)", "nil", "nil"},
        // Finalisers run with the hook off: no script may make one.
        {"type(newproxy)", "nil", "function"},
        {"type(string.format)", "function", "function"},
        {"type(table.insert)", "function", "function"},
        {"type(math.floor)", "function", "function"},
        {"type(kills)", "table", "table"},
        {"type(quarn.mpr)", "function", "function"},
        {"type(pmatch)", "function", "function"},
        {"type(c_macro)", "function", "function"},     // clua/macro.lua in both
        {"type(chk_startgame)", "table", "table"},
        {"type(c_save)", "function", "nil"},            // clua/userbase.lua only in the user's
    };
    // Every expression is evaluated in both interpreters, so a library that becomes visible in
    // just one of them shows up under its own trace.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(lua_eval(user, c.expression), c.user);
        EXPECT_EQ(lua_eval(level_design, c.expression), c.level_design);
    }
    EXPECT_TRUE(vm_is_managed(user));
    EXPECT_FALSE(vm_is_managed(level_design));
}

TEST(lua_state_manager, a_runaway_script_is_slowed_and_then_stopped) {
    // Declared before the manager, the clock is destroyed after it and so covers its whole life.
    recorded_sleeps clock;
    lua_state_manager lua(true);
    // Creates the state and runs the start-up scripts now, so that the run below is measured on an
    // interpreter that is already set up.
    lua.manager_state();

    const std::vector<int> expected = runaway_delays();

    EXPECT_NE(lua.run_lua_string("while true do end", "runaway"), 0);
    EXPECT_EQ(lua.error, std::string("[string \"runaway\"]:1: ") + lua_runaway_script_error);
    EXPECT_EQ(clock.sleeps, expected);
    // The stop leaves through the error path, which has to undo the same bookkeeping as a normal
    // return: depth back to zero and no owner registered for the state.
    EXPECT_EQ(lua.mixed_call_depth, 0);
    EXPECT_EQ(running_lua_owner(lua), nullptr);

    // Still usable, and each outermost call starts its counters afresh.
    clock.sleeps.clear();
    EXPECT_EQ(lua.run_lua_string("x = 1", "after"), 0);
    EXPECT_TRUE(lua.error.empty());
    EXPECT_EQ(lua.run_lua_string("while true do end", "again"), LUA_ERRRUN);
    EXPECT_EQ(clock.sleeps, expected);
}

TEST(lua_state_manager, scripts_cannot_catch_the_runaway_stop) {
    // Each entry puts the endless loop under a different construct that normally turns an error
    // into a return value. If one of them swallowed the stop, the script would go on to the
    // appended "caught = true".
    const char* const catchers[] = {
        "pcall(function() while true do end end)",
        "xpcall(function() while true do end end, function() return 'handled' end)",
        "coroutine.resume(coroutine.create(function() while true do end end))",
        "load(function() while true do end end)",
        // A loop inside a handler of an ordinary error.
        "xpcall(function() error('first') end, function() while true do end end)",
    };
    recorded_sleeps clock;
    lua_state_manager lua(true);
    lua.manager_state();
    for (const char* code : catchers) {
        SCOPED_TRACE(code);
        // All cases share one clock and one interpreter, so the count of 101 holds only if the
        // record is emptied first.
        clock.sleeps.clear();
        EXPECT_NE(lua.run_lua_string(std::string(code) + " caught = true", "catcher"), 0);
        // Checked before the lua_eval below, whose successful run would empty the error field.
        EXPECT_TRUE(contains(lua.error, lua_runaway_script_error)) << lua.error;
        // Exactly 101 means that the stop ended the whole run: a construct that caught it and let
        // the script go on would allow more hook runs and more sleeps.
        EXPECT_EQ(clock.sleeps.size(), 101u);
        EXPECT_EQ(lua_eval(lua, "caught"), "nil");
    }
}

TEST(lua_state_manager, the_stop_is_raised_even_with_no_memory_left) {
    recorded_sleeps clock;
    lua_state_manager lua(true);
    // Memory filled to the last bytes, so that a message built then would be refused and
    // the memory error caught in its place.
    const char* code =
        "local function spin() while true do end end "
        "local function fill() while true do hog = {hog} end end "
        "pcall(fill) "
        "for i = 1, 200 do pcall(spin) end "
        "caught = true";
    // fill wraps hog in one more table per round until an allocation fails, and the first pcall
    // catches that memory error. Because hog is a global, the chain stays reachable and memory
    // stays full while spin runs. Were the stop catchable, the loop would go through its 200
    // rounds and set caught.
    EXPECT_NE(lua.run_lua_string(code, "full"), 0);
    EXPECT_TRUE(contains(lua.error, lua_runaway_script_error)) << lua.error;
    EXPECT_EQ(lua_eval(lua, "caught"), "nil");
}

TEST(lua_state_manager, an_unmanaged_interpreter_has_no_hook) {
    recorded_sleeps clock;
    lua_state_manager lua(false);
    // Millions of instructions: hundreds of hook periods in a managed interpreter.
    EXPECT_EQ(lua.run_lua_string("local n = 0 for i = 1, 3000000 do n = n + 1 end", "long"), 0);
    // A finished run alone would not show that the hook is absent, since a throttled script can
    // finish too; the empty record does.
    EXPECT_TRUE(clock.sleeps.empty());
}

// Out-of-range settings are not refused when they are assigned. The next run corrects them and
// writes the result back to the fields: 0 becomes 500 for the unit, 0 becomes 1 for the start, and
// -5 becomes 1 for the end.
TEST(lua_state_manager, the_throttle_settings_are_put_right_at_the_next_call) {
    lua_state_manager lua(true);
    lua.throttle_unit = 0;
    lua.throttle_sleep_start = 0;
    lua.throttle_sleep_end = -5;
    EXPECT_EQ(lua.run_lua_string("x = 1", "settings"), 0);
    // The corrected unit is a value of its own and not the default, which is 10000 in a freshly
    // reset user interpreter.
    EXPECT_EQ(lua.throttle_unit, 500);
    EXPECT_EQ(lua.throttle_sleep_start, 1);
    EXPECT_EQ(lua.throttle_sleep_end, 1);
}

// Nested calls through the same owner keep the outermost call's counters.
lua_state_manager* nested_owner = nullptr;
// A lua_CFunction receives nothing but the lua_State, so the test hands over its objects through
// these globals. They point at locals of that test, and the two functions below may run only while
// it does.
recorded_sleeps* nested_clock = nullptr;
std::size_t sleeps_before_nested = 0;

// Called from the outer script, it starts a second run on the same manager while the first is
// still active. It notes the number of sleeps first, so the test can tell those before the nested
// run from those after it.
int run_nested(lua_State* ls) {
    sleeps_before_nested = nested_clock->sleeps.size();
    const bool owner_found = running_lua_owner(ls) == nested_owner;
    // The nested chunk stores the depth in a global because run_lua_string is asked for no results
    // here. Its loop is long enough to reach the hook again.
    nested_owner->run_lua_string(
        "nested_depth = probe_depth() for i = 1, 20000 do end", "nested");
    lua_pushboolean(ls, owner_found);
    return 1;
}

// Has to be called by the script, since the depth is above zero only while a run is active.
int probe_depth(lua_State* ls) {
    lua_pushinteger(ls, nested_owner->mixed_call_depth);
    return 1;
}

TEST(lua_state_manager, nested_calls_count_depth_and_share_the_hook_counters) {
    recorded_sleeps clock;
    lua_state_manager lua(true);
    nested_owner = &lua;
    nested_clock = &clock;
    // Both functions must be globals before the outer script starts, because the outer chunk calls
    // one and the nested chunk the other.
    lua_register(lua.manager_state(), "run_nested", run_nested);
    lua_register(lua.manager_state(), "probe_depth", probe_depth);

    EXPECT_EQ(lua.run_lua_string("for i = 1, 20000 do end found = run_nested() for i = 1, 20000 do end",
                                 "outer"),
              0)
        << lua.error;
    EXPECT_EQ(lua_eval(lua, "found"), "true");
    // One for the outer run and one for the nested run; after both have returned the depth is 0
    // again.
    EXPECT_EQ(lua_eval(lua, "nested_depth"), "2");
    EXPECT_EQ(lua.mixed_call_depth, 0);
    // These two checks keep the comparison below meaningful: there must be sleeps before the
    // nested run, and at least two after it began, or a restarted sequence could go unnoticed.
    ASSERT_GT(sleeps_before_nested, 0u);
    ASSERT_GT(clock.sleeps.size(), sleeps_before_nested + 1);
    // One doubling sequence: the nested call did not start again from 2 ms.
    for (std::size_t i = 0; i < clock.sleeps.size(); ++i)
        EXPECT_EQ(clock.sleeps[i], 2 << i) << i;
}

// The managed interpreter has its own pcall. It has to behave like the ordinary one for results
// and for string and number errors, while an error value of another type is not handed to the
// script.
TEST(lua_state_manager, guarded_pcall_returns_results_and_rejects_malformed_errors) {
    lua_state_manager user(true);
    const char* checks =
        "local ok, a, b = pcall(function(x) return x, 2 end, 1) "
        "assert(ok == true and a == 1 and b == 2, 'results') "
        "local failed, message = pcall(error, 'boom', 0) "
        "assert(failed == false and message == 'boom', 'message') "
        "local n_ok, n = pcall(error, 42, 0) "
        "assert(n_ok == false and n == 42, 'number: ' .. type(n))";
    // The assertions run inside the script, so a failing one makes the run return non-zero and its
    // label appears in the error text. The level 0 passed to error keeps the position prefix off,
    // which is why 'boom' can be compared whole.
    EXPECT_EQ(user.run_lua_string(checks, "pcall"), 0) << user.error;

    // Here pcall does not return false: the table as error value makes pcall itself raise, and the
    // whole run fails.
    EXPECT_NE(user.run_lua_string("pcall(error, {})", "pcall"), 0);
    EXPECT_TRUE(contains(user.error, lua_malformed_pcall_error)) << user.error;

    lua_state_manager level_design(false);
    // The unmanaged interpreter keeps the usual behaviour. pcall gives back false and the table,
    // and tostring uses just the first of them.
    EXPECT_EQ(lua_eval(level_design, "pcall(error, {})"), "false");
}

TEST(lua_state_manager, the_memory_ceiling_binds_only_while_a_call_runs) {
    // Guards against real waiting, since the allocation loops below run long enough for the hook
    // to matter.
    recorded_sleeps clock;
    lua_state_manager lua(true);
    lua_State* ls = lua.manager_state();

    // Growth outside a call is allowed, even past the ceiling.
    const std::string big(3 << 20, 'x');
    // The 3 MiB string (3 << 20 = 3145728 bytes) is held by the stack, so no collection can free
    // it while the next run is tried.
    lua_pushlstring(ls, big.data(), big.size());
    EXPECT_GT(lua.memory_used, lua_memory_ceiling);
    // The string is built from 10000 characters at run time, so it needs fresh memory. With usage
    // already above the ceiling, that request is refused.
    EXPECT_NE(lua.run_lua_string("local s = string.rep('y', 10000) .. 'z'", "above"), 0);
    EXPECT_TRUE(contains(lua.error, "not enough memory")) << lua.error;
    // Removes the big string only if the failed run left nothing of its own on the stack.
    // Otherwise the string would survive the collection and the check after it would fail.
    lua_pop(ls, 1);
    lua_gc(ls, LUA_GCCOLLECT, 0);
    EXPECT_LT(lua.memory_used, lua_memory_ceiling);

    // A million distinct strings of at least 51 characters come to over 50 MB, so the run meets
    // the ceiling long before the loop ends.
    EXPECT_NE(lua.run_lua_string("local t = {} for i = 1, 1000000 do t[i] = string.rep('x', 50) .. i end",
                                 "grow"),
              0);
    EXPECT_TRUE(contains(lua.error, "not enough memory")) << lua.error;
    // What the failed call left is freed, so the next call has room again.
    EXPECT_LT(lua.memory_used, lua_memory_ceiling / 2);
    EXPECT_EQ(lua.run_lua_string("y = {} for i = 1, 20000 do y[i] = i end", "usable"), 0) << lua.error;
    EXPECT_EQ(lua_eval(lua, "#y"), "20000");
}

// A run that succeeds leaves an empty error. One that fails leaves the message with the chunk name
// given as second argument, and the return value tells a run-time error from a syntax error.
TEST(lua_state_manager, errors_are_kept_with_their_chunk_and_line) {
    lua_state_manager lua(true);
    EXPECT_EQ(lua.run_lua_string("x = 1", "fine"), 0);
    EXPECT_TRUE(lua.error.empty());
    EXPECT_EQ(lua.run_lua_string("x = 1\nerror('bad')", "chunk"), LUA_ERRRUN);
    EXPECT_EQ(lua.error, "[string \"chunk\"]:2: bad");
    EXPECT_EQ(lua.run_lua_string("x = = 1", "syntax"), LUA_ERRSYNTAX);
    EXPECT_TRUE(contains(lua.error, "[string \"syntax\"]:1:")) << lua.error;
    // The error value is a table and has no text, so a fixed message takes its place instead of a
    // null string.
    EXPECT_EQ(lua.run_lua_string("error({})", "table"), LUA_ERRRUN);
    EXPECT_EQ(lua.error, "<Unknown error>");
}

// The outcome of a file is remembered per manager. A second request for the same name returns the
// first result without executing the file, and the global counters in the fixtures prove it.
TEST(lua_state_manager, a_file_runs_once_and_a_failed_one_keeps_failing) {
    lua_state_manager lua(true);
    EXPECT_EQ(lua.run_lua_file("tests/fixtures/lua/count_runs.lua", false, false), 0);
    EXPECT_EQ(lua.run_lua_file("tests/fixtures/lua/count_runs.lua", false, false), 0);
    EXPECT_EQ(lua_eval(lua, "runs"), "1");

    const std::string failing = "tests/fixtures/lua/fails_once.lua";
    const int first = lua.run_lua_file(failing, false, false);
    EXPECT_EQ(first, LUA_ERRRUN);
    const std::string first_error = lua.error;
    EXPECT_TRUE(contains(first_error, "fails_once.lua:2: fixture failure")) << first_error;
    // This successful run empties the error field. The equal message after the next call must
    // therefore come from what was remembered about the file, not from a leftover.
    lua.run_lua_string("x = 1", "between");
    EXPECT_EQ(lua.run_lua_file(failing, false, false), first);
    EXPECT_EQ(lua.error, first_error);
    EXPECT_EQ(lua_eval(lua, "failed_runs"), "1");
}

// The value -1 lies outside Lua's own status codes, so callers can tell a file that was never
// loaded from one that failed to compile or run.
TEST(lua_state_manager, refused_and_missing_files_give_minus_one) {
    lua_state_manager lua(true);
    struct file_case {
        const char* name;
        bool trusted;
        std::string error;
    };
    // The trusted flag lifts just the rule about clua names: ".." and "|" are refused even with
    // it. The clua rule ignores case, as dat/CLua shows.
    const file_case cases[] = {
        {"no/such/file.lua", false, "Can't find \"no/such/file.lua\""},
        {"../dat/clua/macro.lua", true, "invalid filename: ../dat/clua/macro.lua"},
        {"a|b.lua", true, "invalid filename: a|b.lua"},
        {"dat/CLua/macro.lua", false, "invalid filename: dat/CLua/macro.lua"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lua.run_lua_file(c.name, c.trusted, false), -1);
        EXPECT_EQ(lua.error, c.error);
    }
    // A clua name is fine for a trusted caller.
    EXPECT_EQ(lua.run_lua_file("clua/macro.lua", true, false), 0);
}

// Re-aimed at a new local manager in each round of the test below, and used by the probe only
// while that manager runs the fixture.
lua_state_manager* probed = nullptr;

int probe_untrusted(lua_State* ls) {
    lua_pushboolean(ls, probed->in_untrusted_run());
    return 1;
}

TEST(lua_state_manager, untrusted_files_run_in_the_untrusted_mode) {
    // Each round needs its own manager, because a file that has run once is not executed again in
    // the same interpreter.
    for (const bool untrusted : {false, true}) {
        SCOPED_TRACE(untrusted);
        lua_state_manager lua(true);
        probed = &lua;
        // The string methods are all that a sandboxed chunk reaches, so the probe hides there.
        lua_State* ls = lua.manager_state();
        // The table is pushed, setfield takes the function off the stack again, and the final pop
        // removes the table, so the stack ends as it began.
        lua_getglobal(ls, "string");
        lua_pushcfunction(ls, probe_untrusted);
        lua_setfield(ls, -2, "probe_untrusted");
        lua_pop(ls, 1);
        const std::string file = "tests/fixtures/lua/untrusted_probe.lua";
        EXPECT_EQ(untrusted ? lua.run_untrusted_lua_file(file) : lua.run_lua_file(file, false, false), 0) << lua.error;
        EXPECT_EQ(lua_eval(lua, "seen_untrusted"), untrusted ? "true" : "false");
        // The mode belongs to the single run and has to be over when the call returns, or later
        // trusted code would run under its limits.
        EXPECT_FALSE(lua.in_untrusted_run());
    }
}

// loadfile reports a failure as nil plus a message, so select(2, ...) picks the message and
// select('#', ...) tells refusal (2 values) from a loaded chunk (1 value). dofile raises instead
// and is wrapped in pcall.
TEST(lua_state_manager, scripts_load_files_only_by_safe_names) {
    struct load_case {
        const char* code;
        const char* user;
        const char* level_design;
    };
    // In the level design interpreter clua names are allowed, so CLua/macro.lua gets as far as the
    // search and fails there because of its spelling. The user interpreter refuses the same name
    // before looking.
    const load_case cases[] = {
        {"select(2, loadfile('a..b'))", "invalid filename: a..b", "invalid filename: a..b"},
        {"select(2, pcall(dofile, 'x|y.lua'))", "invalid filename: x|y.lua", "invalid filename: x|y.lua"},
        {"select(2, pcall(dofile, 'CLua/macro.lua'))", "invalid filename: CLua/macro.lua",
         "Can't find \"CLua/macro.lua\""},
        {"(pcall(dofile, 'clua/macro.lua'))", "false", "true"},
        {"select('#', loadfile('clua/macro.lua'))", "2", "1"},
        {"select(2, loadfile('no_such_script.lua'))", "Can't find \"no_such_script.lua\"",
         "Can't find \"no_such_script.lua\""},
        {"select('#', dofile('tests/fixtures/lua/two_values.lua'))", "2", "2"},
        {"select(2, dofile('tests/fixtures/lua/two_values.lua'))", "two", "two"},
        {"select(2, pcall(dofile))", "bad argument #1 to '?' (string expected, got no value)",
         "bad argument #1 to '?' (string expected, got no value)"},
    };
    lua_state_manager user(true);
    lua_state_manager level_design(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(lua_eval(user, c.code), c.user);
        EXPECT_EQ(lua_eval(level_design, c.code), c.level_design);
    }
}

TEST(lua_state_manager, compiled_chunks_are_refused) {
    // Leaves the dumped function in a local, so that each loader text appended to it can use the
    // name bytes.
    const std::string dump_then = "local bytes = string.dump(function() return 1 end) ";
    // The second loader goes through load, which takes its source in pieces from a function: the
    // first call yields the bytes and the next yields nil to end the input.
    const char* const loaders[] = {
        "return select(2, loadstring(bytes))",
        "local done = false "
        "return select(2, load(function() if done then return nil end done = true return bytes end))",
    };
    for (const bool managed : {true, false}) {
        lua_state_manager lua(managed);
        for (const char* loader : loaders) {
            SCOPED_TRACE(loader);
            // The last argument asks for one result to be left on the stack, which the caller must
            // pop once it has been read.
            ASSERT_EQ(lua.run_lua_string(dump_then + loader, "dump", 1), 0) << lua.error;
            EXPECT_STREQ(lua_tostring(lua, -1), "compiled Lua chunks are refused");
            lua_pop(lua, 1);
        }
    }

    // A compiled file, also behind a first line that starts with "#".
    lua_state_manager lua(true);
    ASSERT_EQ(lua.run_lua_string("return string.dump(function() return 1 end)", "dump", 1), 0);
    // Compiled code may contain zero bytes, so the length has to be taken along with the pointer.
    std::size_t length;
    const char* bytes = lua_tolstring(lua, -1, &length);
    // The copy is made before the pop, since Lua guarantees the pointer only while the string is
    // still on the stack.
    const std::string compiled(bytes, length);
    lua_pop(lua, 1);
    const auto directory = std::filesystem::temp_directory_path();
    for (const std::string& prefix : {std::string(), std::string("#!/usr/bin/lua\n")}) {
        const auto path = directory / "quarn_compiled_chunk_test.luac";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before dofile opens it.
        std::ofstream(path, std::ios::binary) << prefix << compiled;
        EXPECT_EQ(lua_eval(lua, "select(2, pcall(dofile, '" + path.string() + "'))"),
                  path.string() + ": compiled Lua chunks are refused");
        std::filesystem::remove(path);
    }

    EXPECT_EQ(lua.load_lua_buffer(compiled.data(), compiled.size(), "cache"), LUA_ERRSYNTAX);
    EXPECT_EQ(lua.error, "cache: compiled Lua chunks are refused");
    // With the fourth argument set, the same bytes load. As a success it leaves the function on
    // the stack, hence the pop below.
    EXPECT_EQ(lua.load_lua_buffer(compiled.data(), compiled.size(), "cache", true), 0);
    EXPECT_TRUE(lua.error.empty());
    lua_pop(lua, 1);
}

TEST(lua_state_manager, a_text_file_skips_a_first_hash_line_but_keeps_its_line_numbers) {
    const auto path = std::filesystem::temp_directory_path() / "quarn_hash_line_test.lua";
    std::ofstream(path) << "#!/usr/bin/lua\nerror('second line')\n";
    lua_state_manager lua(false);
    EXPECT_EQ(lua_eval(lua, "select(2, pcall(dofile, '" + path.string() + "'))"),
              path.string() + ":2: second line");
    std::filesystem::remove(path);
}

TEST(lua_state_manager, registry_and_global_values) {
    lua_state_manager lua(true);
    lua_State* ls = lua.manager_state();
    // Compared again at the end: each store has to take its value off the stack, and one left
    // behind would change the final height.
    const int top = lua_gettop(ls);

    lua_pushstring(ls, "first");
    // Keys are made from a counter that starts at 0 in each new manager, so the returned name is
    // the way to find the value again.
    EXPECT_EQ(lua.store_registry_value(), "__cru0");
    lua_pushstring(ls, "second");
    EXPECT_EQ(lua.store_registry_value(), "__cru1");
    lua_getfield(ls, LUA_REGISTRYINDEX, "__cru1");
    EXPECT_STREQ(lua_tostring(ls, -1), "second");
    lua_pop(ls, 1);

    lua_pushinteger(ls, 7);
    lua.set_registry("test_key");
    lua_getfield(ls, LUA_REGISTRYINDEX, "test_key");
    EXPECT_EQ(lua_tointeger(ls, -1), 7);
    lua_pop(ls, 1);

    // Raw: a metatable on the globals that raises errors is not consulted.
    ASSERT_EQ(lua.run_lua_string("setmetatable(_G, {__newindex = function() error('no') end})", "strict"), 0);
    lua_pushinteger(ls, 9);
    // An ordinary assignment to a new global would now call __newindex and raise. The value
    // arriving under its name shows that the store went past the metatable.
    lua.set_global("late_global");
    EXPECT_EQ(lua_eval(lua, "rawget(_G, 'late_global')"), "9");
    EXPECT_EQ(lua_gettop(ls), top);
}

// The order of the two replacements matters. Escaping quotes first would turn " into \" and then
// double that new backslash, giving \\" and ending the Lua string early.
TEST(lua_state_manager, quote_lua_string_escapes_backslashes_then_quotes) {
    EXPECT_EQ(quote_lua_string(R"(a\b"c)"), R"(a\\b\"c)");
    EXPECT_EQ(quote_lua_string(""), "");
    lua_state_manager lua(false);
    const std::string text = R"(back\slash "quoted" \")";
    // A round trip: the escaped text is put between quotes and read by Lua itself, which must give
    // back the original, including the backslash that stands directly before a quote.
    EXPECT_EQ(lua_eval(lua, "\"" + quote_lua_string(text) + "\""), text);
}

TEST(lua_state_manager, the_user_interpreter_is_created_on_first_use) {
    // Holds whether or not another test has used user_lua before, since manager_state() creates a
    // state only when there is none.
    ASSERT_NE(user_lua.manager_state(), nullptr);
    EXPECT_TRUE(vm_is_managed(user_lua));
    EXPECT_EQ(lua_eval(user_lua, "type(chk_startgame)"), "table");
}

}  // namespace

namespace {

// Routes by which game code that a script calls runs Lua again in a nested guarded call.
TEST(lua_state_manager, the_runaway_stop_reaches_the_outermost_call_through_game_code) {
    // Every route has a loop around or inside the nested call. If the inner run merely returned
    // its failure to the script, the outer loop would call again and the run would not end at the
    // first stop.
    const char* const routes[] = {
        "while true do quarn.setopt('Lua{\\nwhile true do end\\n}Lua') end",
        "function c_process_lua_option() while true do end end "
        "while true do quarn.setopt('zzz = 1') end",
        "function spin() while true do end end while true do quarn.runmacro('spin') end",
        "while true do pcall(quarn.setopt, 'Lua{\\nwhile true do end\\n}Lua') end",
        // A script's traceback must not hide the stop.
        "debug = {traceback = function() return 'replaced' end} "
        "quarn.err_trace(function() while true do end end)",
    };
    recorded_sleeps clock;
    // The routes call quarn.setopt, so the options are set back both before and after the test.
    reset_options(current_options);
    for (const char* code : routes) {
        SCOPED_TRACE(code);
        clock.sleeps.clear();
        EXPECT_NE(user_lua.run_lua_string(std::string(code) + " caught = true", "route"), 0);
        EXPECT_TRUE(contains(user_lua.error, lua_runaway_script_error)) << user_lua.error;
        // Stopped at the 101st hook run (2, 4, ..., 512, then 1,024 ms); the unwinding costs
        // no further delays.
        EXPECT_EQ(clock.sleeps, runaway_delays());
        EXPECT_EQ(lua_eval(user_lua, "caught"), "nil");
        // The flag must not outlive the run that was stopped, since the next route uses the same
        // interpreter.
        EXPECT_FALSE(user_lua.runaway_stop_raised());
    }
    // One nil is enough for three names, as Lua fills missing values with nil. Without this the
    // functions defined by the routes would stay in user_lua for later tests.
    ASSERT_EQ(user_lua.run_lua_string("c_process_lua_option, spin, debug = nil", "clear"), 0);
    // An ordinary error still gets the script's traceback.
    ASSERT_EQ(user_lua.run_lua_string("debug = {traceback = function(m) return 'traced: ' .. m end}", "trace"), 0);
    // The level 0 keeps error from adding a position, so the text the traceback receives is
    // exactly 'plain'.
    EXPECT_NE(user_lua.run_lua_string("quarn.err_trace(error, 'plain', 0)", "trace"), 0);
    EXPECT_EQ(user_lua.error, "traced: plain");
    ASSERT_EQ(user_lua.run_lua_string("debug = nil", "clear"), 0);
    reset_options(current_options);
}

TEST(lua_state_manager, scripts_cannot_reach_the_metatables_of_the_games_values) {
    lua_state_manager lua(true);
    struct lock_case {
        const char* expression;
        const char* value;
    };
    // getmetatable returns the __metatable field where one is set, which accounts for the false
    // results. The method calls among the cases make sure that hiding the metatable leaves
    // indexing and methods working.
    const lock_case cases[] = {
        {"getmetatable(quarn.regex('a'))", "false"},
        {"getmetatable(quarn.message_filter('a'))", "false"},
        {"quarn.regex('a').__gc", "nil"},
        {"quarn.regex('a').__index", "nil"},
        {"quarn.regex('a'):matches('a')", "true"},
        {"select(2, pcall(setmetatable, quarn.regex('a'), {}))", "bad argument #1 to '?' (table expected, got userdata)"},
        {"getmetatable(options)", "false"},
        {"options.easy_open ~= nil", "true"},
        {"getmetatable('')", "false"},
        {"('ab'):rep(2)", "abab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(lua_eval(lua, c.expression), c.value);
    }
}

TEST(lua_state_manager, loaders_refuse_what_is_not_a_small_regular_file) {
    const auto directory = std::filesystem::temp_directory_path();
    // The process id in the names keeps test processes that run at the same time from using each
    // other's files.
    const auto fifo = directory / ("quarn_script_fifo_" + std::to_string(getpid()));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto big = directory / ("quarn_big_script_" + std::to_string(getpid()) + ".lua");
    // The quotes and the assignment add seven bytes to a string that already has the size of the
    // limit, so the file is just over it. Its text is valid Lua, which leaves the size as the
    // reason for refusal.
    std::ofstream(big) << "x = '" << std::string(lua_script_size_limit, 'x') << "'\n";

    struct file_case {
        std::string path;
        std::string refusal;
    };
    // The search passes by what is no regular file, so a device or a FIFO is not found at all.
    const file_case cases[] = {
        {"/dev/zero", "Can't find \"/dev/zero\""},
        {"/dev/urandom", "Can't find \"/dev/urandom\""},
        {fifo.string(), "Can't find \"" + fifo.string() + "\""},
        {big.string(), "script file too large: " + big.string()},
    };
    // Opening a FIFO for reading normally waits for a writer, and there is none here. A loader
    // that opened it would hang the test instead of failing it.
    lua_state_manager lua(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(lua_eval(lua, "select(2, loadfile('" + c.path + "'))"), c.refusal);
        EXPECT_EQ(lua_eval(lua, "select(2, pcall(dofile, '" + c.path + "'))"), c.refusal);
    }
    std::filesystem::remove(fifo);
    std::filesystem::remove(big);
}

// A finaliser that the game itself gave a value, calling pmatch when the interpreter
// closes at exit: the pmatch cache must still be there (ASan would report it gone).
TEST(lua_state_manager, the_user_interpreter_closes_before_the_statics_it_uses) {
    // The block runs in a child process. std::exit destroys the statics there and closes the
    // interpreter, which runs the __gc chunk of closing_probe. The earlier pmatch call makes sure
    // that the cache has been used by then. Code 3 must survive all this; a crash during the
    // teardown would end the child differently.
    EXPECT_EXIT(
        {
            lua_State* ls = user_lua.manager_state();
            luaL_dostring(ls, "pmatch('first', 'first text', true)");
            lua_newuserdata(ls, 1);
            lua_newtable(ls);
            luaL_loadstring(ls, "pmatch('at exit', 'text at exit', true)");
            lua_setfield(ls, -2, "__gc");
            lua_setmetatable(ls, -2);
            lua_setglobal(ls, "closing_probe");
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}

// The reset drops the globals of the old state and also returns the settings to their defaults, as
// the throttle unit going from 7 to 10000 shows.
TEST(lua_state_manager, reset_user_lua_gives_a_fresh_interpreter) {
    ASSERT_EQ(user_lua.run_lua_string("left_over = 1", "old"), 0);
    user_lua.throttle_unit = 7;
    reset_user_lua();
    // Has to come before the lua_eval calls, because the first of them creates the new state.
    EXPECT_FALSE(user_lua.has_state());
    EXPECT_EQ(user_lua.throttle_unit, 10000);
    EXPECT_EQ(lua_eval(user_lua, "left_over"), "nil");
    EXPECT_EQ(lua_eval(user_lua, "type(c_save)"), "function");
}

}  // namespace
