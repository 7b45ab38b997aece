/*
 * Reads and writes the game's options through the Lua table named options. Values set in
 * current_options must show up in Lua, and boolean assignments in Lua must reach current_options,
 * while unsuitable assignments are ignored without an error. Because current_options is global,
 * the fixture resets it around each test.
 */
#include "lua/lua_options_table.h"

#include <gtest/gtest.h>

#include "lua/lua_state_manager.h"
#include "lua_test_support.h"
#include "options/option_values.h"

namespace {

class options_table : public testing::Test {
protected:
    void SetUp() override { reset_options(current_options); }
    void TearDown() override {
        reset_options(current_options);
        // Emptied explicitly, so that the entry made by a test is not seen by later ones.
        current_options.named_options.clear();
    }

    lua_state_manager lua{true};
};

TEST_F(options_table, boolean_options_read_and_take_booleans_only) {
    current_options.easy_open = true;
    EXPECT_EQ(lua_eval(lua, "options.easy_open"), "true");
    ASSERT_EQ(lua.run_lua_string("options.easy_open = false", "test"), 0);
    EXPECT_FALSE(current_options.easy_open);
    // Both 1 and 'yes' are true in Lua conditions, so converting them would have switched the
    // option back on; it stays false.
    ASSERT_EQ(lua.run_lua_string("options.easy_open = 1 options.easy_open = 'yes'", "test"), 0);
    EXPECT_FALSE(current_options.easy_open);
}

TEST_F(options_table, two_names_of_one_option_and_options_without_a_key) {
    current_options.easy_unequip = false;
    current_options.travel_colour = false;
    // easy_armour sets the field that is read back as easy_unequip, and show_waypoints sets
    // travel_colour.
    ASSERT_EQ(lua.run_lua_string("options.easy_armour = true options.show_waypoints = true "
                                 "options.target_wrap = false",
                                 "test"),
              0);
    EXPECT_EQ(lua_eval(lua, "options.easy_unequip"), "true");
    EXPECT_TRUE(current_options.travel_colour);
    EXPECT_FALSE(current_options.target_wrap);
}

TEST_F(options_table, unrecognised_options_read_as_text_and_unknown_names_as_nil) {
    current_options.named_options["my_option"] = "some text";
    EXPECT_EQ(lua_eval(lua, "options.my_option"), "some text");
    // Neither assignment raises an error, yet the stored text stays as it was and the unknown name
    // still reads as nil.
    ASSERT_EQ(lua.run_lua_string("options.my_option = true options.no_such_option = true", "test"), 0);
    EXPECT_EQ(current_options.named_options["my_option"], "some text");
    EXPECT_EQ(lua_eval(lua, "options.no_such_option"), "nil");
    EXPECT_EQ(lua_eval(lua, "options.colour"), "nil");  // options that are no boolean stay out of reach
    EXPECT_NE(lua_eval(lua, "options[{}]").find("string expected"), std::string::npos);
}

}  // namespace
