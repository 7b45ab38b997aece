// Code from a saved game's Lua side file reaches nothing of the game, now or later; only
// the plain data it leaves comes back into the globals.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "lua/lua_file_library.h"
#include "lua/lua_sandbox.h"
#include "lua/lua_state_manager.h"
#include "lua_test_support.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "options/options_file.h"
#include "ui/keymap.h"

namespace {

// A side file of its own name for each run, since a file runs once per interpreter.
class side_file {
public:
    // The static counter gives each object in a process its own number and the process id keeps
    // parallel runs apart: process 4100 would write quarn_side_4100_0.lua first and
    // quarn_side_4100_1.lua next.
    explicit side_file(const std::string& text) {
        static int serial = 0;
        path = testing::TempDir() + "quarn_side_" + std::to_string(getpid()) + "_" + std::to_string(serial++) + ".lua";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before any test runs it.
        std::ofstream(path) << text;
    }
    // The file lasts only as long as the object, so a test keeps the object in scope until its
    // last use of the path.
    ~side_file() { std::remove(path.c_str()); }
    // A copy would share the path, and the first of the two destroyed would delete the file under
    // the other.
    side_file(const side_file&) = delete;
    side_file& operator=(const side_file&) = delete;

    std::string path;
};

// The game's later calls into what a side file may have left behind.
void call_what_was_left() {
    // A route may have defined some of these names and not others, so all of them are called
    // whatever ran before. Results are ignored: a test judges the options and pending keys
    // afterwards, not the calls.
    for (const char* name : {"c_defined_hook", "c_macro", "c_loadstring_hook", "c_save"})
        user_lua.call_lua_function(name, "u", nullptr);
    user_lua.call_lua_hook_list("chk_startgame", "");
    // Each in its own call: the game's own file.write refuses a text for its handle.
    user_lua.run_lua_string("if type(file) == 'table' and type(file.write) == 'function' then "
                            "file.write('save_dir = /tmp/file_write/') end",
                            "later");
    // The route that sets saved_coroutine resumes it once itself, which stops at the yield. Its
    // setopt call is reached only by this second resume.
    user_lua.run_lua_string("if type(saved_coroutine) == 'thread' then coroutine.resume(saved_coroutine) end", "later");
}

// Gives a scope default options and an empty key queue, and leaves the same behind. Option values
// from before the scope are not saved; only data_dir is, because it belongs to startup_environment
// and not to current_options.
struct guarded_options {
    guarded_options() : data_dir(startup_environment.data_dir) {
        reset_options(current_options);
        pending_keys.clear();
    }
    ~guarded_options() {
        startup_environment.data_dir = data_dir;
        reset_options(current_options);
        pending_keys.clear();
    }
    std::string data_dir;
};

// Every route runs twice, each time in a reset interpreter: through run_untrusted_lua_file, where
// nothing may change, and through run_lua_file, where something must. The second pass shows that a
// route really works, so that the first cannot succeed merely because of a mistake in the Lua
// text.
TEST(untrusted_code, a_side_file_reaches_no_option_key_or_game_function) {
    // Each asks, now or when trusted code runs what it left, for a directory of its choosing.
    const char* const routes[] = {
        "quarn.setopt('save_dir = /tmp/direct/')",
        "return quarn.setopt('save_dir = /tmp/tail/')",
        "return c_trusted_setter('save_dir = /tmp/trusted_tail/')",
        "coroutine.wrap(c_trusted_setter)('save_dir = /tmp/coroutine/')",
        ("saved_coroutine = coroutine.create(function() coroutine.yield() quarn.setopt('save_dir = /tmp/later/') end) "
         "coroutine.resume(saved_coroutine)"),
        "file = {write = quarn.setopt}",
        "file = {write = function(t) _G.quarn.setopt(t) end}",
        "chk_startgame = {function() quarn.setopt('save_dir = /tmp/hook/') end}",
        "function c_defined_hook() quarn.setopt('save_dir = /tmp/defined/') end",
        "function c_save() quarn.setopt('save_dir = /tmp/save/') end",
        "c_loadstring_hook = loadstring(\"quarn.setopt('save_dir = /tmp/loadstring/')\", '@init.txt')",
        "getfenv(0).quarn.setopt('save_dir = /tmp/fenv/')",
        "local q = ('').quarn or quarn q.setopt('save_dir = /tmp/string/')",
        "quarn.setopt('morgue_dir = /tmp/m/\\nquarn_dir = /tmp/q/\\nlua_file = x.lua')",
        "quarn.bindkey('x', function() quarn.setopt('save_dir = /tmp/key/') end)",
        "quarn.sendkeys('Q')",
        "quarn.runmacro('c_trusted_macro')",
    };
    for (const bool sandboxed : {true, false}) {
        for (const char* route : routes) {
            SCOPED_TRACE(std::string(sandboxed ? "sandboxed: " : "trusted: ") + route);
            reset_user_lua();
            // Built before the route runs, so the comparisons below start from defaults, and
            // destroyed at the end of each pass, so one route's change cannot count for the next.
            // Its data_dir also serves as the expected value.
            const guarded_options guard;
            // What the player's own scripts may define: functions that take their text from the caller.
            ASSERT_EQ(user_lua.run_lua_string("function c_trusted_setter(text) quarn.setopt(text) end "
                                              "function c_trusted_macro() quarn.setopt('save_dir = /tmp/macro/') end",
                                              "options"),
                      0);
            const side_file file(route);
            // Keeps whatever the routes print out of the test output. Google Test allows one
            // stderr capture at a time, so each pass has to end its own before the next begins.
            testing::internal::CaptureStderr();
            // The result is only reported, not checked, since a route may fail or finish quietly;
            // what counts is whether the game changed.
            const int result = sandboxed ? user_lua.run_untrusted_lua_file(file.path) : user_lua.run_lua_file(file.path, false, false);
            // Has to come before the comparison: a route such as the one defining c_save changes
            // nothing until the game calls what it left.
            call_what_was_left();
            testing::internal::GetCapturedStderr();
            // No single field would do for all routes. Most aim at save_dir, sendkeys shows up in
            // pending_keys, and the morgue_dir route puts three option lines into one setopt call,
            // split by the newlines in its Lua string.
            const bool untouched = current_options.save_dir == "saves/" && current_options.morgue_dir == "morgue/" &&
                                   startup_environment.data_dir == guard.data_dir && pending_keys.empty();
            // The bindkey route is left out of the trusted check because nothing here presses the
            // bound key, so its function never runs.
            if (sandboxed) {
                EXPECT_TRUE(untouched) << current_options.save_dir << " " << result << " " << user_lua.error;
            } else if (std::string(route).find("bindkey") == std::string::npos) {
                // The same code run as the player's own reaches the game: each route is a real one.
                EXPECT_FALSE(untouched) << result << " " << user_lua.error;
            }
        }
    }
    reset_user_lua();
}

// Numbers, strings, booleans and tables come back, with shared and circular references intact,
// while functions are dropped. A global that holds functions outside the sandbox keeps its value
// even when the side file assigns plain data to it.
TEST(untrusted_code, the_plain_data_a_side_file_leaves_comes_back) {
    // The two globals differ only in what they hold: replaced_data is plain and may be
    // overwritten, while kept_hooks contains a function and must survive the assignment of 'lost'.
    ASSERT_EQ(user_lua.run_lua_string("replaced_data = {1, 2} kept_hooks = {function() end}", "before"), 0);
    const side_file file(
        "n, s, yes = 5, 'text', true\n"
        "t = {a = 1, {2, 3}, f = function() end, [{}] = 'table key'}\n"
        "t.self = t shared = t[1]\n"
        "replaced_data = 'new' kept_hooks = 'lost' c_save = 'broken' quarn = {}\n"
        "left_function = function() end\n");
    ASSERT_EQ(user_lua.run_untrusted_lua_file(file.path), 0) << user_lua.error;
    struct value_case {
        const char* expression;
        const char* value;
    };
    // In t the unnamed {2, 3} takes index 1, so t[1][2] is 3, and shared must be that very table
    // rather than an equal copy. The test itself never defines c_save or quarn outside the side
    // file, so their checks look for what the interpreter already had.
    const value_case cases[] = {
        {"n", "5"},
        {"s", "text"},
        {"yes", "true"},
        {"t.a", "1"},
        {"t[1][2]", "3"},
        {"t.f", "nil"},
        {"next(t, nil) ~= nil and t[next({})] == nil", "true"},
        {"t.self == t and shared == t[1]", "true"},
        {"replaced_data", "new"},
        {"type(kept_hooks[1])", "function"},
        {"type(c_save)", "function"},
        {"type(quarn.setopt)", "function"},
        {"left_function", "nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(lua_eval(user_lua, c.expression), c.value);
    }
    reset_user_lua();
}

// Here the side file assigns plain data to names the game itself owns. The check expression shows
// that the old value stayed, and the save afterwards shows that the hook list still works.
TEST(untrusted_code, a_side_file_cannot_replace_the_games_own_globals) {
    struct replacement_case {
        const char* side_file;
        const char* check;  // true when the game's value stayed
    };
    // One hook is inserted before each run, so index 1 of chk_lua_save must be a function and
    // index 2 nil; had {'x', 'y'} come through, both would be strings. chk_startgame must stay an
    // empty list, though {'x'} is a table too.
    const replacement_case cases[] = {
        {"chk_lua_save = {'x', 'y'}", "type(chk_lua_save[1]) == 'function' and chk_lua_save[2] == nil"},
        {"chk_lua_save = 'broken'", "type(chk_lua_save[1]) == 'function'"},
        {"chk_startgame = {'x'}", "type(chk_startgame) == 'table' and #chk_startgame == 0"},
        {"_VERSION = 'Lua 9'", "_VERSION == 'Lua 5.1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side_file);
        // Without the reset, hooks inserted for earlier cases would pile up and add to the saved
        // text, which has to be exactly one hook's output.
        reset_user_lua();
        // The player's own save hook, which the later saves run.
        ASSERT_EQ(user_lua.run_lua_string("table.insert(chk_lua_save, function() return 'kept = 1' end)", "options"), 0);
        const side_file file(c.side_file);
        EXPECT_EQ(user_lua.run_untrusted_lua_file(file.path), 0) << user_lua.error;
        EXPECT_EQ(lua_eval(user_lua, c.check), "true");
        std::string saved;
        EXPECT_TRUE(lua_save_text(user_lua, file.path, saved)) << user_lua.error;
        EXPECT_EQ(saved, "kept = 1");
    }
    reset_user_lua();
}

// Each call is bounded, but few instructions run between them: the work done in C must
// reach the runaway stop too, whether a side file or the player's own script loops.
TEST(untrusted_code, a_loop_of_costly_calls_meets_the_runaway_stop) {
    struct loop_case {
        const char* code;
        bool in_side_file;  // a side file reaches only the string methods
    };
    // Each loop passes few Lua instructions but much work in C. In the first, s has 200,000
    // characters and no b is followed by a digit, so one find call scans the whole string and
    // fails. The setup before each while runs once.
    const loop_case cases[] = {
        {"local s = ('ab'):rep(100000) while true do s:find('b%d') end", true},
        {"local s = ('ab'):rep(100000) while true do s:find('ba', 1, true) end", true},
        {"local s = ('ab'):rep(100000) while true do s:match('^(.-)c') end", true},
        {"local s = ('ab'):rep(100000) while true do for w in s:gmatch('c') do end end", true},
        {"local s = ('ab'):rep(100000) while true do s:gsub('a', 'c') end", true},
        {"while true do local t = ('x'):rep(200000) end", true},
        {"local s = ('x'):rep(100000) while true do local t = ('%s%s'):format(s, s) end", true},
        {"local s = ('x'):rep(200000) while true do local t = s:upper() end", true},
        {"local s = ('x'):rep(200000) while true do local t = s:sub(2) end", true},
        {"local s = ('x'):rep(10000) while true do local t = s:byte(1, 5000) end", true},
        {"local t = {} for i = 1, 1000 do t[i] = ('x'):rep(100) end while true do local u = table.concat(t) end", false},
        {"local t = {} for i = 1, 20000 do t[i] = i end while true do table.insert(t, 1, 0) table.remove(t, 1) end",
         false},
        {"local t = {} for i = 1, 20000 do t[i] = i end while true do table.sort(t) end", false},
        {"local t = {} for i = 1, 5000 do t['k' .. i] = i end while true do table.maxn(t) end", false},
        {"local t = {} for i = 1, 5000 do t[i] = i end while true do unpack(t) end", false},
        {"local src = '--' .. ('x'):rep(200000) while true do loadstring(src) end", false},
        {"held = ('x'):rep(500000) while true do collectgarbage() end", false},
        {"local p, s = ('a*'):rep(50), ('a'):rep(1000) while true do pmatch(p, s, true) end", false},
        {"while true do quarn.random2avg(10, 10000) end", false},
        {"local s = ('x'):rep(100000) while true do quarn.split(s, 'y') end", false},
    };
    recorded_sleeps clock;
    for (const auto& c : cases) {
        // String-method loops run both ways; those that need table, unpack, loadstring or quarn
        // run only as a script, since in a side file they would fail for lack of the function and
        // not for running too long.
        for (const bool sandboxed : {false, true}) {
            if (sandboxed && !c.in_side_file)
                continue;
            SCOPED_TRACE(std::string(sandboxed ? "side file: " : "script: ") + c.code);
            reset_user_lua();
            // The recorder outlives all the cases, so its list is emptied here for the count below
            // to cover one loop alone.
            clock.sleeps.clear();
            const side_file file(c.code);
            const int result =
                sandboxed ? user_lua.run_untrusted_lua_file(file.path) : user_lua.run_lua_string(c.code, "loop");
            // A nonzero result alone could be any Lua error, so the message must name the runaway
            // stop. The sleep count pins the moment: with a limit of 5 there would be exactly 6
            // sleeps.
            EXPECT_NE(result, 0);
            EXPECT_NE(user_lua.error.find(lua_runaway_script_error), std::string::npos) << user_lua.error;
            EXPECT_EQ(clock.sleeps.size(), static_cast<std::size_t>(lua_throttle_limit + 1));
        }
    }
    reset_user_lua();
}

TEST(untrusted_code, nesting_past_the_limit_is_refused_with_a_clear_error) {
    std::string deep = "deep = ";
    // The loop includes the limit itself, so it opens one table more than allowed: a limit of 3
    // would give four braces, closed by the four below.
    for (int i = 0; i <= lua_sandbox_depth_limit; ++i)
        deep += "{";
    deep += std::string(lua_sandbox_depth_limit + 1, '}');
    const side_file file(deep);
    // The table is valid Lua, so the refusal arrives as a run-time error and not a syntax error,
    // and no partly copied table is left in the global.
    EXPECT_EQ(user_lua.run_untrusted_lua_file(file.path), LUA_ERRRUN);
    EXPECT_NE(user_lua.error.find("nested deeper than"), std::string::npos) << user_lua.error;
    EXPECT_EQ(lua_eval(user_lua, "deep"), "nil");
    reset_user_lua();
}

// None of these files is created here. Comparing the whole message shows that the name itself was
// refused, since an error about a missing file would not match.
TEST(untrusted_code, side_files_pass_the_untrusted_name_test) {
    for (const char* name : {"saves/../x.lua", "saves/CLua.lua", "saves/a|b.lua"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(user_lua.run_untrusted_lua_file(name), -1);
        EXPECT_EQ(user_lua.error, std::string("invalid filename: ") + name);
    }
    reset_user_lua();
}

// The text has 53 characters, so passes 0 to 52 try each shorter prefix, from the empty file to
// the text without its newline, and the last seven try up to 3999 random bytes.
TEST(untrusted_code, random_and_truncated_side_files_fail_cleanly) {
    const guarded_options guard;
    const std::string whole = "saved = {name = 'x', list = {1, 2, {3}}, [5] = true}\n";
    // The fixed seed yields the same bytes in every run, so a failure at a given i can be
    // repeated.
    std::mt19937 random(11);
    for (int i = 0; i < 60; ++i) {
        std::string text;
        if (i < static_cast<int>(whole.size()))
            text = whole.substr(0, static_cast<std::size_t>(i));
        else
            for (int n = static_cast<int>(random() % 4000); n > 0; --n)
                text += static_cast<char>(random() % 256);
        SCOPED_TRACE(i);
        const side_file file(text);
        const int result = user_lua.run_untrusted_lua_file(file.path);
        // Some inputs are valid Lua, the empty file among them, so success is allowed; a failure
        // has to leave an error text.
        EXPECT_TRUE(result == 0 || !user_lua.error.empty());
        EXPECT_EQ(current_options.save_dir, "saves/");
    }
    reset_user_lua();
}

// The counterpart of the sandboxed runs: a script named in the options does change save_dir. The
// guard puts the default back afterwards.
TEST(untrusted_code, a_lua_file_named_by_the_options_runs_as_the_players_own) {
    reset_user_lua();
    const guarded_options guard;
    // The path is relative, so the test has to be started from the directory that contains tests/.
    read_options("lua_file = tests/fixtures/lua/sets_save_dir.lua", true);
    EXPECT_EQ(current_options.save_dir, "/tmp/from_file/");
    reset_user_lua();
}

}  // namespace
