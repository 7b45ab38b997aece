/*
 * Saves Lua data to a side file and runs that file again. lua_save_persist calls the script's
 * c_save with a handle, file.write adds text through it, and the text ends up at the given path;
 * lua_restore_persist later executes the file in an interpreter. The tests cover the round trip,
 * the cases in which the old file must survive, the short life of the handle, and the limits on
 * what a script can write or a restored file can do.
 */
#include "lua/lua_file_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/headless_console.h"
#include "../support/temp_directory.h"
#include "../support/temp_script.h"
#include "lua/lua_state_manager.h"
#include "lua_test_support.h"
#include "options/option_values.h"
#include "ui/message.h"
#include "ui/message_state.h"

namespace {

class side_file : public testing::Test, protected headless_console {
protected:
    // Just defines c_save, replacing an earlier one; the file appears once lua_save_persist runs
    // it.
    std::string write_with(const std::string& c_save) {
        EXPECT_EQ(lua.run_lua_string(c_save, "test"), 0) << lua.error;
        return path;
    }
    static void write_file(const std::string& file, const std::string& text) {
        FILE* f = std::fopen(file.c_str(), "wb");
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }

    lua_state_manager lua{true};
    temp_directory temp;
    // Built from temp.path, so temp has to stay declared above it: members are initialised in the
    // order of declaration.
    const std::string path = temp.path + "Bob.lua";
};

TEST_F(side_file, what_c_save_writes_is_the_file_and_runs_back) {
    write_with("function c_save(f) file.write(f, 'a = 1\\n') file.write(f, 'b = 2') end");
    EXPECT_TRUE(lua_save_persist(lua, path));
    EXPECT_EQ(temp_script::text_of(path), "a = 1\nb = 2");

    // A fresh interpreter, so a and b can come from nowhere but the file.
    lua_state_manager restored(true);
    EXPECT_EQ(lua_restore_persist(restored, path), 0) << restored.error;
    EXPECT_EQ(lua_eval(restored, "a + b"), "3");
}

TEST_F(side_file, no_writes_touch_no_file) {
    write_file(path, "old = true");
    EXPECT_TRUE(lua_save_persist(lua, path));  // no c_save
    write_with("function c_save(f) end");
    // A c_save that writes nothing must not empty the existing file either.
    EXPECT_TRUE(lua_save_persist(lua, path));
    EXPECT_EQ(temp_script::text_of(path), "old = true");

    // An interpreter without a state has no data to save, and saving must not create the state
    // just to find that out.
    lua_state_manager unused(true);
    EXPECT_FALSE(unused.has_state());
    EXPECT_TRUE(lua_save_persist(unused, temp.path + "none.lua"));
    EXPECT_FALSE(unused.has_state());
}

TEST_F(side_file, a_handle_works_only_during_its_save) {
    write_with("function c_save(f) kept = f file.write(f, 'x = 1') end");
    ASSERT_TRUE(lua_save_persist(lua, path));
    // The script stored the handle in a global. After the save it is still recognised as a handle
    // but is closed, which gives a different error from passing a text or nil.
    EXPECT_NE(lua_eval(lua, "file.write(kept, 'y = 2')").find("filehandle is not open"), std::string::npos);
    EXPECT_NE(lua_eval(lua, "file.write('text', 'y')").find("Expected filehandle at arg 1"), std::string::npos);
    EXPECT_NE(lua_eval(lua, "file.write(nil, 'y')").find("Expected filehandle at arg 1"), std::string::npos);
    EXPECT_EQ(temp_script::text_of(path), "x = 1");
}

TEST_F(side_file, a_failed_c_save_keeps_what_it_wrote_and_a_failed_write_keeps_the_old_file) {
    write_with("function c_save(f) file.write(f, 'p = 1') error('boom') end");
    // The error in c_save does not count as a failed save: the text written before it reaches the
    // file.
    EXPECT_TRUE(lua_save_persist(lua, path));
    EXPECT_EQ(temp_script::text_of(path), "p = 1");

    // The directories no/dir are not created, so this time the writing itself fails, which gives
    // false and a message to the player.
    const std::string unwritable = temp.path + "no/dir/Bob.lua";
    EXPECT_FALSE(lua_save_persist(lua, unwritable));
    bool warned = false;
    for (int i = 0; i < messages.history.total(); ++i)
        warned = warned || messages.history.at(i).text.starts_with("Could not write the Lua data of the save to");
    EXPECT_TRUE(warned);
}

TEST_F(side_file, a_runaway_c_save_is_stopped_and_its_text_bounded) {
    recorded_sleeps sleeps;
    // Each round adds a million characters without end, so the test finishes only if the script is
    // cut off.
    write_with("function c_save(f) local s = string.rep('x', 1000000) while true do file.write(f, s) end end");
    EXPECT_TRUE(lua_save_persist(lua, path));
    EXPECT_LE(temp_script::text_of(path).size(), lua_persist_limit);
}

TEST_F(side_file, a_side_file_runs_as_untrusted_code) {
    // The options are global, so the old directory is remembered here and put back at the end.
    const std::string saved_dir = current_options.save_dir;
    current_options.save_dir = "saves/";
    write_file(path, "restored = 1");
    EXPECT_EQ(lua_restore_persist(user_lua, path), 0) << user_lua.error;
    EXPECT_EQ(lua_eval(user_lua, "restored"), "1");
    // The game's functions are out of its reach: the call fails and changes nothing.
    // A file of another name: a file runs only once per interpreter.
    const std::string reaching = temp.path + "Alice.lua";
    write_file(reaching, "quarn.setopt('save_dir = /tmp/elsewhere/')");
    EXPECT_NE(lua_restore_persist(user_lua, reaching), 0);
    EXPECT_EQ(current_options.save_dir, "saves/");
    current_options.save_dir = saved_dir;
}

TEST_F(side_file, unsafe_paths_are_not_read_back) {
    // A step up with "..", a CLua directory and a semicolon in the name must each be refused with
    // an error text. A new interpreter per name keeps one error from passing for the next.
    for (const std::string name : {"a/../Bob.lua", "CLua/Bob.lua", "Bob;rm.lua"}) {
        SCOPED_TRACE(name);
        lua_state_manager restored(true);
        EXPECT_NE(lua_restore_persist(restored, temp.path + name), 0);
        EXPECT_FALSE(restored.error.empty());
    }
}

}  // namespace
