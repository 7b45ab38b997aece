// The key-macro script clua/macro.lua, run through quarn.runmacro and c_macro.
#include <gtest/gtest.h>

#include <string>

#include "lua/lua_state_manager.h"
#include "lua_test_support.h"

namespace {

// A macro runs as a coroutine: a call with a name starts it, a call with a null name resumes it,
// and true means it has yielded and wants another call. Both kinds of interpreter must behave
// alike.
TEST(key_macro_script, a_macro_runs_one_step_per_call_until_it_returns) {
    for (const bool managed : {true, false}) {
        SCOPED_TRACE(managed);
        lua_state_manager lua(managed);
        ASSERT_EQ(lua.run_lua_string("steps = {} "
                                     "function walk() steps[#steps + 1] = 1 coroutine.yield() "
                                     "steps[#steps + 1] = 2 end "
                                     "function broken() error('macro broke', 0) end",
                                     "macros"),
                  0);
        // The flag passed first is the opposite of the expected answer here and in the next calls,
        // so merely handing it back would fail.
        EXPECT_TRUE(lua.call_lua_predicate(false, "c_macro", "s", "walk"));
        EXPECT_EQ(lua_eval(lua, "#steps"), "1");
        EXPECT_FALSE(lua.call_lua_predicate(true, "c_macro", "s", nullptr));
        EXPECT_EQ(lua_eval(lua, "#steps"), "2");
        EXPECT_TRUE(lua.error.empty());
        // Nothing is running any more.
        EXPECT_FALSE(lua.call_lua_predicate(true, "c_macro", "s", nullptr));

        EXPECT_FALSE(lua.call_lua_predicate(true, "c_macro", "s", "no_such_macro"));
        // The macro raises its error at level 0, which adds no position, so the text can be
        // compared exactly.
        EXPECT_FALSE(lua.call_lua_predicate(false, "c_macro", "s", "broken"));
        EXPECT_EQ(lua.error, "macro broke");
    }
}

// mark_macro has no yield, so starting it is enough to set the flag.
TEST(key_macro_script, runmacro_starts_a_macro_of_the_user_interpreter) {
    ASSERT_EQ(user_lua.run_lua_string("macro_ran = false "
                                      "function mark_macro() macro_ran = true end "
                                      "quarn.runmacro('mark_macro')",
                                      "runmacro"),
              0)
        << user_lua.error;
    EXPECT_EQ(lua_eval(user_lua, "macro_ran"), "true");
}

}  // namespace
