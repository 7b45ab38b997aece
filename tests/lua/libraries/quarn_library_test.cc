/*
 * Runs the quarn functions offered to Lua scripts and compares their results as text or through
 * the game state they change. Most tests open an interpreter of their own: one made with true
 * counts memory against a ceiling, one made with false does not. The pending keys, current
 * options, message history and user_lua are shared by the whole program, so tests that change keys
 * or options put them back in order. Several tests push an interpreter to a limit and then check
 * that the failure is a proper Lua error.
 */
#include "lua/libraries/quarn_library.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include <lua.hpp>

#include "../../support/headless_console.h"
#include "core/random.h"
#include "core/game_state.h"
#include "lua/lua_state_manager.h"
#include "../lua_test_support.h"
#include "options/option_values.h"
#include "ui/keymap.h"
#include "ui/message_state.h"

namespace {

// A Lua expression and the text its value must have once converted to a string.
struct eval_case {
    const char* expression;
    const char* value;
};

TEST(quarn_library, text_channel_and_random_functions) {
    // The random cases still hold for any seed: they have only one possible result, such as
    // random2(1), or check just the type.
    seed_rng(7);
    lua_state_manager lua(true);
    // Extra parentheses cut a call to one value, so a missing result reads as nil. In the pcall
    // cases select(2, ...) skips the false status and keeps the message, where Lua writes '?'
    // because a function called through pcall has no name.
    const eval_case cases[] = {
        {"quarn.msgch_num('prompt')", "1"},
        {"(quarn.msgch_num('no such channel'))", "nil"},
        {"quarn.msgch_name(6)", "warning"},
        {"'[' .. quarn.msgch_name(99) .. ']'", "[]"},
        {"quarn.trim(' \\t x y \\r\\n')", "x y"},
        {"table.concat(quarn.split(' a ,   , b', ','), '|')", "a|b"},
        {"#quarn.split('', ',')", "0"},
        {"quarn.random_range(3, 3)", "3"},
        {"quarn.random_range(3, 3, 'x')", "3"},
        {"quarn.random2(1)", "0"},
        {"type(quarn.coinflip())", "boolean"},
        {"type(quarn.one_chance_in(2))", "boolean"},
        {"quarn.random2avg(1, 3)", "0"},
        {"quarn.game_started()", "false"},
        {"select(2, pcall(quarn.random2, 'x'))", "bad argument #1 to '?' (number expected, got string)"},
        {"select(2, pcall(quarn.trim))", "bad argument #1 to '?' (string expected, got no value)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(lua_eval(lua, c.expression), c.value);
    }
}

// The ceiling refusing the results of trim and split fails the call and leaves nothing of
// theirs behind (the leak checker watches).
TEST(quarn_library, trim_and_split_results_past_the_memory_ceiling) {
    // The trimmed text is 10001 characters long and the list has 2000 pieces, both far more than
    // the 2000 bytes left for the call.
    const struct {
        const char* input;
        const char* call;
    } cases[] = {
        {"s = ' ' .. string.rep('y', 10000) .. 'z '", "return quarn.trim(s)"},
        {"local t = {} for i = 1, 2000 do t[i] = 'piece' .. i end s = table.concat(t, ',')",
         "return quarn.split(s, ',')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        lua_state_manager lua(true);
        // No garbage left whose collection would make room during the call.
        ASSERT_EQ(lua.run_lua_string(std::string(c.input) + " collectgarbage()", "input"), 0) << lua.error;
        // Only a little room is left for the call, less than its result needs.
        const int real_use = lua.memory_used;
        // Instead of really filling memory, the counter is moved to 2000 below the ceiling.
        const int pretended_use = static_cast<int>(lua_memory_ceiling) - 2000;
        lua.memory_used = pretended_use;
        EXPECT_NE(lua.run_lua_string(c.call, "ceiling", 1), 0);
        // Adding the difference, rather than restoring the old number, keeps what the call itself
        // allocated or freed. If it left the pretended count 300 higher, the real count ends 300
        // higher too.
        lua.memory_used += real_use - pretended_use;
        EXPECT_EQ(lua.error, "not enough memory");
        // A further successful call shows that the interpreter remains usable after the refusal.
        EXPECT_EQ(lua_eval(lua, "quarn.trim(' ok ')"), "ok");
    }
}

TEST(quarn_library, regex_and_message_filter_objects) {
    lua_state_manager lua(true);
    // The first two patterns differ only in case, so matching is case-sensitive. A filter without
    // a channel accepts any channel, one with a channel rejects the others, and an empty text with
    // a channel accepts whatever is printed there. Calling a method on the wrong kind of object is
    // a Lua error naming the expected type.
    const eval_case cases[] = {
        {"quarn.regex('O*'):matches('orc')", "false"},
        {"quarn.regex('o*'):matches('orc')", "true"},
        {"quarn.regex(''):matches('x')", "false"},  // an empty pattern never compiles
        {"quarn.message_filter('hits'):matches('it hits', 5)", "true"},
        {"quarn.message_filter('hits'):matches('it hits', 17)", "true"},
        {"quarn.message_filter('hits', 6):matches('it hits', 5)", "false"},
        {"quarn.message_filter('', 6):matches('anything', 6)", "true"},
        {"quarn.message_filter('hits'):matches('it misses', 5)", "false"},
        {"select(2, pcall(quarn.regex('x').matches, {}, 'x'))",
         "bad argument #1 to '?' (quarn.regex expected, got table)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(lua_eval(lua, c.expression), c.value);
    }
    // The finalisers free the patterns (the leak checker watches).
    EXPECT_EQ(lua.run_lua_string("for i = 1, 50 do local r = quarn.regex('a' .. i) r:matches('a') end "
                                 "collectgarbage()",
                                 "garbage"),
              0);
}

TEST(quarn_library, sendkeys_appends_numbers_strings_and_tables_in_order) {
    // The queue is global, so keys left from elsewhere would spoil the comparison.
    pending_keys.clear();
    lua_state_manager lua(true);
    // A string gives one key per character and a number goes in as it is: 'ab' becomes two keys,
    // 13 stays one, and 'de' inside the table becomes two more. The 'x' after the nil is never
    // reached.
    ASSERT_EQ(lua.run_lua_string("quarn.sendkeys('ab', {'c', 13, true, 'de', nil, 'x'}, 130, true)",
                                 "keys"),
              0)
        << lua.error;
    // A table ends at its first nil; values of other types are skipped.
    const std::deque<int> expected = {'a', 'b', 'c', 13, 'd', 'e', 130};
    EXPECT_EQ(pending_keys, expected);
    pending_keys.clear();

    // Deep nesting grows the stack as it goes; a table that holds itself is an error.
    ASSERT_EQ(lua.run_lua_string("local t = {} local c = t for i = 1, 200 do c[1] = {} c = c[1] end "
                                 "c[1] = 'z' quarn.sendkeys(t)",
                                 "deep"),
              0)
        << lua.error;
    // The key sits 200 tables down, so the depth limit must lie beyond that.
    EXPECT_EQ(pending_keys, std::deque<int>{'z'});
    pending_keys.clear();
    // Only the depth limit ends the walk through a table that contains itself.
    EXPECT_NE(lua.run_lua_string("local t = {} t[1] = t quarn.sendkeys(t)", "cycle"), 0);
    EXPECT_NE(lua.error.find("tables nested too deeply in sendkeys"), std::string::npos) << lua.error;
    pending_keys.clear();
}

TEST(quarn_library, err_trace_passes_results_and_raises_errors_again) {
    lua_state_manager user(true);
    // Selecting the second result shows that the function's results are passed on beyond the
    // first.
    EXPECT_EQ(lua_eval(user, "select(2, quarn.err_trace(function(a) return a, a + 1 end, 1))"), "2");
    // Without a debug library the message comes back unchanged. The error function is called from
    // C here, so Lua adds no position to it either.
    EXPECT_EQ(lua_eval(user, "select(2, pcall(quarn.err_trace, error, 'boom'))"), "boom");

    // With a debug library the error comes back with a trace.
    lua_state_manager level_design(false);
    lua_State* ls = level_design.manager_state();
    // Opening the debug library by hand is what makes a traceback available in this interpreter.
    lua_pushcfunction(ls, luaopen_debug);
    lua_call(ls, 0, 0);
    const std::string traced = lua_eval(level_design, "select(2, pcall(quarn.err_trace, error, 'boom'))");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(traced.rfind("boom\nstack traceback:", 0), 0u) << traced;

    // The runaway stop still reaches the outermost call.
    recorded_sleeps clock;
    // The script wraps the endless loop in its own pcall, which must not be able to swallow the
    // stop and carry on.
    EXPECT_NE(user.run_lua_string("pcall(quarn.err_trace, function() while true do end end)", "trace"), 0);
    EXPECT_NE(user.error.find(lua_runaway_script_error), std::string::npos) << user.error;
}

TEST(quarn_library, bindkey_keeps_the_function_in_the_registry) {
    lua_state_manager lua(true);
    lua_State* ls = lua.manager_state();
    ASSERT_EQ(lua.run_lua_string("quarn.bindkey('x', function() return 'bound' end) "
                                 "quarn.bindkey('y', 'not a function')",
                                 "bind"),
              0)
        << lua.error;
    // Functions are kept under numbered registry names, the first being __cru0. Holding them there
    // protects them from collection while no script variable refers to them.
    lua_getfield(ls, LUA_REGISTRYINDEX, "__cru0");
    ASSERT_TRUE(lua_isfunction(ls, -1));
    // The call removes the function and leaves its one result, so a single pop balances the stack.
    lua_call(ls, 0, 1);
    EXPECT_STREQ(lua_tostring(ls, -1), "bound");
    lua_pop(ls, 1);
    lua_getfield(ls, LUA_REGISTRYINDEX, "__cru1");
    // The second binding was given a string, so nothing was stored under the next number, and no
    // error was raised.
    EXPECT_TRUE(lua_isnil(ls, -1));
    lua_pop(ls, 1);
}

TEST(quarn_library, setopt_reads_option_lines_into_the_current_options) {
    reset_options(current_options);
    lua_state_manager lua(true);
    // Setting both values shows that the line is really read, whatever the default of the option
    // is.
    for (const bool value : {true, false}) {
        SCOPED_TRACE(value);
        const std::string line = std::string("easy_open = ") + (value ? "true" : "false");
        // A number and an empty table are passed as well: neither may raise an error or disturb
        // the option just set.
        ASSERT_EQ(lua.run_lua_string("quarn.setopt('" + line + "') quarn.setopt(12) quarn.setopt({})", "setopt"), 0)
            << lua.error;
        EXPECT_EQ(current_options.easy_open, value);
    }
    reset_options(current_options);
}

// A script that filled memory to the ceiling has setopt hand an unknown option to Lua by
// name: the game's own pushes of the name, key and value are not refused, so setopt
// returns to the script and nothing of the options reader leaks (the leak checker watches).
TEST(quarn_library, setopt_passes_an_option_to_lua_with_memory_full) {
    recorded_sleeps clock;
    // The key and value are over 300 characters long, so putting them on the Lua stack needs fresh
    // memory at a moment when there is none.
    const std::string key = "lua_option_" + std::string(300, 'k');
    const std::string value(300, 'v');
    const struct {
        const char* handler;
        bool handled;  // the handler took the option, else the reader kept it itself
    } cases[] = {
        {"function c_process_lua_option(k, v) seen_key, seen_value = k, v return true end", true},
        {"c_process_lua_option = nil", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        reset_options(current_options);
        ASSERT_EQ(user_lua.run_lua_string(std::string("seen_key, seen_value, done = 0, 0, false ") + c.handler +
                                              " collectgarbage()",
                                          "handler"),
                  0)
            << user_lua.error;
        // The loop nests one table in another until an allocation fails, and pcall catches that
        // error. As hog is a global, the tables stay reachable and memory is still full when
        // setopt runs.
        const int status = user_lua.run_lua_string("local function fill() while true do hog = {hog} end end "
                                                   "pcall(fill) "
                                                   "quarn.setopt('" + key + " = " + value + "') "
                                                   "done = true",
                                                   "full");
        // Copied before the next script runs, which may overwrite it.
        const std::string error = user_lua.error;
        // Memory has to be released before the checks, since evaluating expressions needs some
        // itself.
        ASSERT_EQ(user_lua.run_lua_string("hog = nil collectgarbage()", "free"), 0) << user_lua.error;
        EXPECT_EQ(status, 0) << error;
        EXPECT_EQ(lua_eval(user_lua, "done"), "true");
        if (c.handled) {
            EXPECT_EQ(lua_eval(user_lua, "seen_key"), key);
            EXPECT_EQ(lua_eval(user_lua, "seen_value"), value);
        } else {
            // With no handler defined, the options reader keeps the unknown option under its own
            // name.
            EXPECT_EQ(current_options.named_options[key], value);
        }
    }
    // An assignment with one nil on the right clears all four names, including the handler, which
    // would otherwise go on taking options in the shared interpreter.
    ASSERT_EQ(user_lua.run_lua_string("c_process_lua_option, seen_key, seen_value, done = nil", "clear"), 0);
    reset_options(current_options);
}

// A started console on a headless screen, so that messages reach the history.
class quarn_messages : public testing::Test, protected headless_console {
protected:
    // The newest message is at the position just before the next free one, so at least one must
    // have been printed.
    const message_record& last_message() const {
        return messages.history.at(messages.history.next_index() - 1);
    }
};

TEST_F(quarn_messages, mpr_prints_on_the_channel_it_names) {
    struct channel_case {
        const char* call;
        int channel;
    };
    // A channel may be given by name or number. An unknown name, a number out of range or no
    // channel at all falls back to channel 0, and the message is still printed.
    const channel_case cases[] = {
        {"quarn.mpr('hello', 'prompt')", 1},
        {"quarn.mpr('hello', 6)", 6},
        {"quarn.mpr('hello', 99)", 0},
        {"quarn.mpr('hello', 'no such channel')", 0},
        {"quarn.mpr('hello')", 0},
    };
    lua_state_manager lua(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const int before = messages.history.total();
        ASSERT_EQ(lua.run_lua_string(c.call, "mpr"), 0) << lua.error;
        // Comparing totals proves that exactly one message was added, so the checks below cannot
        // be reading an older one.
        ASSERT_EQ(messages.history.total(), before + 1);
        EXPECT_EQ(last_message().text, "hello");
        EXPECT_EQ(last_message().channel, c.channel);
    }

    // Dropped while the console is down.
    game_state.console_ready = false;
    // The script call still succeeds in this state; only the message is lost.
    const int before = messages.history.total();
    ASSERT_EQ(lua.run_lua_string("quarn.mpr('unseen', 6)", "mpr"), 0);
    EXPECT_EQ(messages.history.total(), before);
    // The game state is shared, so the flag is set again for whatever runs next.
    game_state.console_ready = true;
}

}  // namespace

namespace {

// What a script grows in C++ memory is bounded, with a Lua error at the bound.
TEST(quarn_library, memory_grown_on_a_scripts_behalf_is_bounded) {
    reset_options(current_options);
    pending_keys.clear();
    lua_state_manager lua(true);
    // Makes sure the interpreter is open before its memory use is taken as the baseline.
    lua.manager_state();
    const int baseline = lua.memory_used;

    // Each pattern object copies its 100 KB text: counted against the ceiling.
    EXPECT_NE(lua.run_lua_string("local text = string.rep('x', 100000) held = {} "
                                 "for i = 1, 20000 do held[i] = quarn.regex(text) end",
                                 "regex"),
              0);
    EXPECT_NE(lua.error.find("not enough memory"), std::string::npos) << lua.error;
    EXPECT_EQ(lua.run_lua_string("held = nil collectgarbage() held = {} "
                                 "for i = 1, 5 do held[i] = quarn.message_filter(string.rep('y', 100000)) end",
                                 "filters"),
              0)
        << lua.error;
    // Five filters have to add over 1,000,000 bytes, more than 200000 each, so the charge for one
    // is above twice the length of its text.
    EXPECT_GT(lua.memory_used, baseline + 5 * 200000);
    // The finalisers give the charge back.
    ASSERT_EQ(lua.run_lua_string("held = nil collectgarbage()", "free"), 0);
    EXPECT_LT(lua.memory_used, baseline + 100000);
    // The level designer's interpreter has no ceiling to count against.
    lua_state_manager unmanaged(false);
    // Thirty patterns are about 3 MB of text, held without any refusal.
    EXPECT_EQ(unmanaged.run_lua_string("local text = string.rep('x', 100000) held = {} "
                                       "for i = 1, 30 do held[i] = quarn.regex(text) end",
                                       "unmanaged"),
              0)
        << unmanaged.error;

    EXPECT_NE(lua.run_lua_string("while true do quarn.sendkeys(string.rep('k', 1000)) end", "keys"), 0);
    EXPECT_NE(lua.error.find("too many pending keys"), std::string::npos) << lua.error;
    // The queue fills exactly to its limit: 65 strings give 65000 keys, and the next adds 536
    // before the error stops it. Keys queued before the error are kept.
    EXPECT_EQ(pending_keys.size(), 65536u);
    pending_keys.clear();

    EXPECT_NE(lua.run_lua_string("while true do quarn.setopt('note_items += xy') end", "notes"), 0);
    EXPECT_NE(lua.error.find("too much option text in one call"), std::string::npos) << lua.error;
    // The endless loop was cut off while the list was still of moderate size.
    EXPECT_LT(current_options.note_items.size(), 100000u);
    // The cap is per call: the next call may set options again.
    EXPECT_EQ(lua.run_lua_string("quarn.setopt('note_items += after')", "again"), 0) << lua.error;
    reset_options(current_options);
}

TEST(quarn_library, roll_counts_are_capped) {
    lua_state_manager lua(true);
    // 10000 rolls are still accepted. A count near the largest int is refused as a bad argument
    // before any rolling, since a loop that long would hold up the game; the number in the message
    // is the place of the count among the arguments.
    const eval_case cases[] = {
        {"quarn.random_range(1, 6, 10000) >= 1", "true"},
        {"select(2, pcall(quarn.random_range, 1, 6, 2^31 - 1))", "bad argument #3 to '?' (too many rolls)"},
        {"select(2, pcall(quarn.random2avg, 6, 2^31 - 1))", "bad argument #2 to '?' (too many rolls)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(lua_eval(lua, c.expression), c.value);
    }
}

}  // namespace
