// Code that an untrusted file leaves behind stays untrusted when trusted code runs it later.
#include <gtest/gtest.h>

#include <string>

#include "lua/lua_state_manager.h"
#include "lua_test_support.h"
#include "options/option_values.h"
#include "../support/temp_script.h"

namespace {

constexpr const char* refusal = "Option 'save_dir' cannot be set by an untrusted script.";

// Calls a global function by name, as the game calls its hooks; the text it wrote to stderr.
std::string call_by_name(const char* name) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(user_lua.call_lua_function(name, "")) << name << ": " << user_lua.error;
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(untrusted_code, what_an_untrusted_file_left_behind_cannot_choose_files_later) {
    reset_options(current_options);
    const temp_script leftovers(temp_script::text_of("tests/fixtures/lua/untrusted_leftovers.lua"));
    ASSERT_TRUE(leftovers.written);
    ASSERT_EQ(user_lua.run_lua_file(leftovers.path, false, false), 0) << user_lua.error;
    ASSERT_FALSE(user_lua.in_untrusted_run());
    ASSERT_EQ(current_options.save_dir, "saves/");
    // Trusted code that resumes the file's coroutine.
    ASSERT_EQ(user_lua.run_lua_string("function c_resume_later() coroutine.resume(untrusted_coroutine) end",
                                      "trusted"),
              0)
        << user_lua.error;

    for (const char* hook : {"c_defined_hook", "c_resume_later", "c_wrapped_hook", "c_loadstring_hook",
                             "c_load_hook", "c_loadfile_hook", "c_option_block_hook"}) {
        SCOPED_TRACE(hook);
        current_options.save_dir = "saves/";
        EXPECT_NE(call_by_name(hook).find(refusal), std::string::npos);
        EXPECT_EQ(current_options.save_dir, "saves/");
    }

    // The trusted code's own functions still may, afterwards too, whatever name they chose.
    ASSERT_EQ(user_lua.run_lua_string("function c_trusted_hook() quarn.setopt('save_dir = /tmp/trusted/') end\n"
                                      "c_trusted_loaded = loadstring(\"quarn.setopt('save_dir = /tmp/named/')\",\n"
                                      "                              '@init.txt')\n"
                                      "c_trusted_file = loadfile('tests/fixtures/lua/sets_save_dir.lua')",
                                      "trusted"),
              0)
        << user_lua.error;
    struct trusted_case {
        const char* hook;
        const char* save_dir;
    };
    for (const trusted_case& c : {trusted_case{"c_trusted_hook", "/tmp/trusted/"},
                                  trusted_case{"c_trusted_loaded", "/tmp/named/"},
                                  trusted_case{"c_trusted_file", "/tmp/from_file/"}}) {
        SCOPED_TRACE(c.hook);
        EXPECT_EQ(call_by_name(c.hook), "");
        EXPECT_EQ(current_options.save_dir, c.save_dir);
    }
    reset_options(current_options);
}

TEST(untrusted_code, no_script_can_give_its_chunk_the_untrusted_mark) {
    lua_state_manager lua(true);
    for (const std::string name : {"[untrusted] x", "@[untrusted] init.txt", "=[untrusted] init.txt"}) {
        SCOPED_TRACE(name);
        const std::string refused = "reserved chunk name: " + name;
        EXPECT_EQ(lua_eval(lua, "select(2, loadstring('return 1', '" + name + "'))"), refused);
        EXPECT_EQ(lua_eval(lua, "select(2, load(function() return nil end, '" + name + "'))"), refused);
    }
    // Names that merely look like it are the script's own.
    for (const char* name : {"x [untrusted] ", "@untrusted init.txt", "=[Untrusted] x"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(lua_eval(lua, std::string("loadstring('return 1', '") + name + "')()"), "1");
    }
}
