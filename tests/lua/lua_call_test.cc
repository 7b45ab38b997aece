/*
 * Calls small Lua functions from C++ through format strings and checks what comes back. Letters
 * before '>' describe the arguments and letters after it the results; a leading number with a
 * colon instead leaves that many results on the stack for pop_lua_results. The fixture loads the
 * Lua functions, and the tests then look at three things: the return value, lua.error, which
 * separates a missing function from a failing one, and the stack height, which has to return to
 * where it began.
 */
#include "lua/lua_call.h"

#include <gtest/gtest.h>

#include <string>

#include <lua.hpp>

#include "core/hex_geometry.h"
#include "lua/lua_state_manager.h"
#include "lua_test_support.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "monsters/monster_type_name.h"
#include "world/player.h"
#include "world/player_whereabouts.h"

namespace {

class lua_call : public testing::Test {
protected:
    lua_state_manager lua{true};
    // Borrowed from lua for stack checks and direct pushes; the tests do not close it.
    lua_State* ls = nullptr;

    void SetUp() override {
        ls = lua.manager_state();
        ASSERT_NE(ls, nullptr);
        // The level 0 given to error() leaves out the position, so lua.error can be compared with
        // the bare text. joined and count_args count with select('#', ...), which includes nil
        // arguments, and joined turns each value into text because table.concat rejects nil and
        // booleans.
        ASSERT_EQ(lua.run_lua_string(
                      "function number_hook(p) return 42 end "
                      "function word_hook(p) return 'not a number' end "
                      "function failing_hook() error('hook failed', 0) end "
                      "function count_args(...) return select('#', ...) end "
                      "function joined(...) local t = {...} for i = 1, select('#', ...) do "
                      "t[i] = tostring(t[i]) end return table.concat(t, ',') end "
                      "function two_results() return 'one', 2 end "
                      "function answer(x) return x end",
                      "hooks"),
                  0)
            << lua.error;
    }
};

TEST(format_result_count, counts_result_letters_or_the_leading_number) {
    struct count_case {
        const char* format;
        int results;
    };
    // Without '>' or a leading number there are no results, as in "b". "1:ssA" takes its count
    // from the number, not from the three letters, and a leading 12 counts as 10. In "s:1" the
    // digit does not lead, so the count is 0.
    const count_case cases[] = {
        {"b", 0},   {"u>s", 1},   {"Mbbd>b", 1}, {">sd", 2}, {"1:ssA", 1},
        {"3:", 3},  {"12:s", 10}, {"s:1", 0},    {">", 0},   {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(format_result_count(c.format), c.results);
    }
}

TEST_F(lua_call, results_are_stored_only_when_their_type_fits) {
    const int top = lua_gettop(ls);
    std::string text = "unchanged";
    int number = -7;
    EXPECT_TRUE(lua.call_lua_function("number_hook", "u>s", nullptr, &text));
    EXPECT_EQ(text, "42");
    // The call itself succeeded, so it answers true even though the text does not fit 'd'; the
    // variable just keeps its -7.
    EXPECT_TRUE(lua.call_lua_function("word_hook", "u>d", nullptr, &number));
    EXPECT_EQ(number, -7);
    EXPECT_TRUE(lua.call_lua_function("number_hook", "u>d", nullptr, &number));
    EXPECT_EQ(number, 42);
    EXPECT_TRUE(lua.error.empty());

    bool flag = false;
    void* pointer = nullptr;
    // The string 'one' is true under 'b', as in Lua conditions, while the number 2 is no userdata
    // and leaves the pointer null.
    EXPECT_TRUE(lua.call_lua_function("two_results", ">bu", &flag, &pointer));
    EXPECT_TRUE(flag);
    EXPECT_EQ(pointer, nullptr);
    EXPECT_EQ(lua_gettop(ls), top);
}

TEST_F(lua_call, a_missing_function_is_told_from_a_failing_one_by_the_error_text) {
    const int top = lua_gettop(ls);
    std::string text = "unchanged";
    // Missing and failing functions both answer false, so a caller has to look at lua.error: empty
    // means there was nothing to call. In neither case is the result variable written.
    EXPECT_FALSE(lua.call_lua_function("no_such_hook", "s>s", "x", &text));
    EXPECT_TRUE(lua.error.empty());
    EXPECT_FALSE(lua.call_lua_function("failing_hook", ">s", &text));
    EXPECT_EQ(lua.error, "hook failed");
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(lua_gettop(ls), top);

    // A global that is no function is missing too.
    ASSERT_EQ(lua.run_lua_string("not_a_function = 3", "set"), 0);
    EXPECT_FALSE(lua.call_lua_function("not_a_function", ""));
    EXPECT_TRUE(lua.error.empty());
}

TEST_F(lua_call, the_format_letters_push_their_values) {
    struct push_case {
        const char* format;
        std::string joined;
    };
    const int number = 5;
    const coord_def cell(3, 4);
    const lua_datum number_datum{LUA_DATUM_NUMBER, &number};
    const lua_datum text_datum{LUA_DATUM_TEXT, "payload"};
    const lua_datum cell_datum{LUA_DATUM_COORD, &cell};
    // The tag 9 matches none of the kinds that 'A' can push, so this datum arrives in Lua as nil.
    const lua_datum unknown_datum{9, &number};

    std::string joined;
    // One value per letter: 1 becomes true under 'b', and a null string under 's' becomes nil.
    EXPECT_TRUE(lua.call_lua_function("joined", "bdsLs>s", 1, 12, "text", -3, nullptr, &joined));
    EXPECT_EQ(joined, "true,12,text,-3,nil");
    // A coordinate pushes two values, so four datums arrive as five arguments: 5, payload, 3, 4
    // and nil.
    EXPECT_TRUE(lua.call_lua_function("joined", "AAAA>s", &number_datum, &text_datum, &cell_datum,
                                      &unknown_datum, &joined));
    EXPECT_EQ(joined, "5,payload,3,4,nil");
    // Unknown letters take no value.
    EXPECT_TRUE(lua.call_lua_function("joined", "dxd>s", 1, 2, &joined));
    EXPECT_EQ(joined, "1,2");
    const lua_datum* no_datum = nullptr;
    int count = 0;
    // A null datum still pushes one nil, which keeps the positions of later arguments.
    EXPECT_TRUE(lua.call_lua_function("count_args", "A>d", no_datum, &count));
    EXPECT_EQ(count, 1);
}

TEST_F(lua_call, an_n_colon_format_leaves_its_results_on_the_stack) {
    const int top = lua_gettop(ls);
    const coord_def cell(7, 8);
    const lua_datum cell_datum{LUA_DATUM_COORD, &cell};
    // The three letters push four values, 'a', 'b' and the two parts of the coordinate, hence the
    // count of 4 below.
    EXPECT_TRUE(lua.call_lua_function("count_args", "1:ssA", "a", "b", &cell_datum));
    // Stops the test if the result is not there, since the pop below would otherwise work on a
    // stack without it.
    ASSERT_EQ(lua_gettop(ls), top + 1);
    int count = 0;
    lua.pop_lua_results("1:d", &count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(lua_gettop(ls), top);
}

TEST_F(lua_call, values_that_do_not_fit_the_format_fail_the_call) {
    const int top = lua_gettop(ls);
    // A text for 'd', and below it two letters with no values at all, make the call fail and leave
    // nothing behind on the stack.
    EXPECT_FALSE(lua.call_lua_function("answer", "d", "text"));
    EXPECT_FALSE(lua.error.empty());
    EXPECT_FALSE(lua.call_lua_function("answer", "ss"));
    EXPECT_EQ(lua_gettop(ls), top);
}

TEST_F(lua_call, a_predicate_answers_the_default_when_missing_or_failing) {
    const int top = lua_gettop(ls);
    EXPECT_TRUE(lua.call_lua_predicate(true, "no_such_hook", "s", "x"));
    EXPECT_TRUE(lua.error.empty());
    // The default also covers a hook that raised an error, but here lua.error keeps the message,
    // unlike for the missing hook above.
    EXPECT_TRUE(lua.call_lua_predicate(true, "failing_hook", ""));
    EXPECT_EQ(lua.error, "hook failed");
    EXPECT_FALSE(lua.call_lua_predicate(true, "answer", "b", false));
    // The function ran and returned nil, which counts as false; the default of true applies just
    // when there is no answer.
    EXPECT_FALSE(lua.call_lua_predicate(true, "answer", "s", nullptr));
    EXPECT_TRUE(lua.call_lua_predicate(false, "answer", "d", 0));  // 0 is true in Lua
    EXPECT_EQ(lua_gettop(ls), top);
}

TEST_F(lua_call, a_hook_list_calls_its_functions_until_one_is_not_a_function) {
    // The second function fails between two good ones, and the string 'stop' stands before a last
    // function that must not run. chk_function has the name of a list but is a plain function.
    ASSERT_EQ(lua.run_lua_string("calls = {} "
                                 "chk_test = { function(x) calls[#calls + 1] = 'a' .. x end, "
                                 "  function() error('second failed', 0) end, "
                                 "  function(x) calls[#calls + 1] = 'c' .. x end, "
                                 "  'stop', "
                                 "  function(x) calls[#calls + 1] = 'never' end } "
                                 "function chk_function(x) calls[#calls + 1] = 'function' end",
                                 "lists"),
              0);
    const int top = lua_gettop(ls);
    // A failing entry neither ends the walk nor turns the answer to false: the third function
    // still adds "c!", and the error of the second is still there afterwards.
    EXPECT_TRUE(lua.call_lua_hook_list("chk_test", "s", "!"));
    EXPECT_EQ(lua.error, "second failed");
    EXPECT_EQ(lua_eval(lua, "table.concat(calls, ' ')"), "a! c!");
    // A global that is a function and not a table is no hook list, so it is not called; calls
    // keeps its two entries.
    EXPECT_FALSE(lua.call_lua_hook_list("chk_function", "s", "!"));
    EXPECT_FALSE(lua.call_lua_hook_list("chk_missing", ""));
    EXPECT_EQ(lua_eval(lua, "#calls"), "2");
    EXPECT_EQ(lua_gettop(ls), top);
    // The start-up list is there, empty.
    EXPECT_TRUE(lua.call_lua_hook_list("chk_startgame", "b", true));
}

TEST_F(lua_call, a_stack_call_takes_the_pushed_arguments) {
    const int top = lua_gettop(ls);
    lua_pushstring(ls, "x");
    lua_pushinteger(ls, 2);
    // The call uses up both pushed arguments and leaves the one requested result, which the test
    // pops itself.
    ASSERT_TRUE(lua.call_lua_function_stack("joined", 2, 1));
    EXPECT_STREQ(lua_tostring(ls, -1), "x,2");
    lua_pop(ls, 1);

    // With no name the function lies below the arguments.
    lua_getglobal(ls, "two_results");
    ASSERT_TRUE(lua.call_lua_function_stack(nullptr, 0, 2));
    std::string first;
    int second = 0;
    lua.pop_lua_results(">sd", &first, &second);
    EXPECT_EQ(first, "one");
    EXPECT_EQ(second, 2);

    lua_pushinteger(ls, 1);
    lua_pushinteger(ls, 2);
    // The pushed arguments are removed even when there is no function to receive them, so the
    // caller has nothing to tidy up after a failure.
    EXPECT_FALSE(lua.call_lua_function_stack("no_such_hook", 2, 1));
    EXPECT_TRUE(lua.error.empty());
    EXPECT_EQ(lua_gettop(ls), top);

    EXPECT_FALSE(lua.call_lua_function_stack("failing_hook", 0, 1));
    EXPECT_EQ(lua.error, "hook failed");
    EXPECT_EQ(lua_gettop(ls), top);
}

TEST_F(lua_call, a_monster_handle_reads_name_and_offsets_and_ignores_writes) {
    monsters monster;
    monster.type = MONS_ORC;
    monster.x = 60;
    monster.y = 52;
    // The writes come first, so the reads after them would show any change. Writing raises no
    // error, and hp, which the handle does not offer, reads as nil.
    ASSERT_EQ(lua.run_lua_string("function describe(m) m.name = 'changed' m.x = 0 "
                                 "return tostring(m.name) .. ' ' .. tostring(m.x) .. ' ' .. "
                                 "tostring(m.y) .. ' ' .. tostring(m.hp) end",
                                 "monster"),
              0);
    std::string text;
    ASSERT_TRUE(lua.call_lua_function("describe", "M>s", &monster, &text)) << lua.error;
    const coord_def player = current_player_whereabouts().position.cell;
    const std::string name = monster_record(MONS_ORC)->name;
    // Lua sees the position relative to the player: x reads as 60 minus the player's x.
    EXPECT_EQ(text, name + " " + std::to_string(60 - player.x) + " " + std::to_string(52 - player.y) + " nil");

    // A null monster still gives a handle that can be indexed, with nil for each field read here.
    const monsters* none = nullptr;
    ASSERT_TRUE(lua.call_lua_function("describe", "M>s", none, &text)) << lua.error;
    EXPECT_EQ(text, "nil nil nil nil");

    // A handle kept until a later turn reads nil.
    ASSERT_EQ(lua.run_lua_string("function keep(m) kept = m return m.name end "
                                 "function read_kept() return tostring(kept.name) .. ' ' .. tostring(kept.x) end",
                                 "kept"),
              0);
    ASSERT_TRUE(lua.call_lua_function("keep", "M>s", &monster, &text)) << lua.error;
    EXPECT_EQ(text, name);
    // Within the same turn the kept handle still works, so it is the turn counter, not the end of
    // the call, that makes it expire.
    ASSERT_TRUE(lua.call_lua_function("read_kept", ">s", &text)) << lua.error;
    EXPECT_EQ(text, name + " " + std::to_string(60 - player.x));
    ++you.num_turns;
    ASSERT_TRUE(lua.call_lua_function("read_kept", ">s", &text)) << lua.error;
    EXPECT_EQ(text, "nil nil");
    // The counter is global, so it is put back for the tests that follow.
    --you.num_turns;
}

// A long name refused by the memory ceiling fails the call and leaks nothing (the leak
// checker watches).
TEST_F(lua_call, a_monster_name_past_the_memory_ceiling) {
    monsters monster;
    monster.type = 53;  // a name longer than a short string
    // Common std::string implementations hold up to 15 characters inline; a longer name owns heap
    // memory, which makes a leak visible.
    ASSERT_GT(monster_type_name(monster.type, MONS_NAME_PLAIN).size(), 15u);
    // The collection runs before memory_used is read, so old garbage does not inflate that figure.
    ASSERT_EQ(lua.run_lua_string("function name_of(m) return m.name end collectgarbage()", "name"), 0);
    const int real_use = lua.memory_used;
    // Leaves room for 8 bytes, too little for the name, so the allocation is refused in the middle
    // of the call.
    const int pretended_use = static_cast<int>(lua_memory_ceiling) - 8;
    lua.memory_used = pretended_use;
    std::string text;
    EXPECT_FALSE(lua.call_lua_function("name_of", "M>s", &monster, &text));
    // Shifts the count by the difference instead of assigning real_use, so whatever the failed
    // call allocated or freed stays counted.
    lua.memory_used += real_use - pretended_use;
    EXPECT_EQ(lua.error, "not enough memory");
    EXPECT_TRUE(lua.call_lua_function("name_of", "M>s", &monster, &text)) << lua.error;
    EXPECT_EQ(text, monster_type_name(monster.type, MONS_NAME_PLAIN));
}

TEST_F(lua_call, maps_and_events_are_userdata_without_metatables_here) {
    ASSERT_EQ(lua.run_lua_string("function kind(v) return type(v) .. ' ' .. tostring(getmetatable(v)) end",
                                 "kind"),
              0);
    std::string text;
    // Any address will do: kind looks at the type and the metatable and not at what the pointer
    // refers to. The null event below is userdata as well, not nil.
    const map_def* map = reinterpret_cast<const map_def*>(&text);
    EXPECT_TRUE(lua.call_lua_function("kind", "m>s", map, &text));
    EXPECT_EQ(text, "userdata nil");
    const dgn_event* event = nullptr;
    EXPECT_TRUE(lua.call_lua_function("kind", "D>s", event, &text));
    EXPECT_EQ(text, "userdata nil");
}

}  // namespace
