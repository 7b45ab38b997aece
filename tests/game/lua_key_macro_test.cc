// Lua key macros as an activity: each step asks c_macro again, with one queue entry throughout.
#include "game/lua_key_macro.h"

#include <gtest/gtest.h>

#include "game/activity_queue.h"
#include "lua/lua_state_manager.h"
#include "../support/walking_level.h"
#include "world/player.h"

namespace {

// The stub c_macro counts its calls in steps and says yes while the count is below limit, so with
// the starting limit of 0 even the first call says no. The name 'broken' raises an error instead;
// level 0 keeps Lua from putting a source position before the message.
class lua_key_macro_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#####", "#.@.#", "#####"});
        ASSERT_EQ(user_lua.run_lua_string("steps = 0 limit = 0 "
                                          "function c_macro(name) steps = steps + 1 "
                                          "if name == 'broken' then error('it broke', 0) end "
                                          "return steps < limit end",
                                          "macro"),
                  0)
            << user_lua.error;
    }
    // limit is a Lua global read at each call, so a test can end a macro that is already running.
    static void set_limit(int n) { ASSERT_EQ(user_lua.run_lua_string("limit = " + std::to_string(n), "m"), 0); }
};

TEST_F(lua_key_macro_test, a_long_macro_keeps_one_queue_entry_and_ends_when_c_macro_says_no) {
    set_limit(1000);
    run_lua_key_macro("walk");
    ASSERT_EQ(current_activity_kind(), ACT_MACRO);
    // Five hundred steps stay well below the limit of 1000, so the macro is still running when the
    // queue is measured.
    for (int i = 0; i < 500; ++i)
        continue_activity();
    EXPECT_EQ(you.activity_queue.size(), 1u);
    set_limit(0);
    continue_activity();
    EXPECT_FALSE(activity_in_progress());
}

TEST_F(lua_key_macro_test, activities_the_macro_starts_run_before_its_next_step) {
    set_limit(1000);
    run_lua_key_macro("walk");
    start_activity(ACT_DROP_ITEM, 1, 0, 1);
    EXPECT_EQ(current_activity_kind(), ACT_DROP_ITEM);
    // Two steps are enough to finish the drop, after which the waiting macro entry is current
    // again.
    continue_activity();
    continue_activity();
    EXPECT_EQ(current_activity_kind(), ACT_MACRO);
}

TEST_F(lua_key_macro_test, a_macro_key_does_nothing_while_another_activity_runs) {
    set_limit(1000);
    start_activity(ACT_EAT, 3, 0, 0);
    run_lua_key_macro("walk");
    EXPECT_EQ(you.activity_queue.size(), 1u);
    // The count is checked inside Lua, where a failed assert makes the run return non-zero. Zero
    // steps means c_macro was not even asked.
    ASSERT_EQ(user_lua.run_lua_string("assert(steps == 0)", "m"), 0) << user_lua.error;
}

TEST_F(lua_key_macro_test, a_lua_error_is_shown_and_ends_the_macro) {
    run_lua_key_macro("broken");
    EXPECT_EQ(said(), "Lua error: it broke");
    EXPECT_FALSE(activity_in_progress());
}

}  // namespace
