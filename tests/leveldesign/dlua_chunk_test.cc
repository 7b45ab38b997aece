/*
 * Checks how level-design Lua source is gathered line by line, compiled on first load, run, and
 * kept in cache records. add_line pads the text with newlines so that Lua's own line counts can be
 * turned back into file lines, and the error tests depend on that padding. Tests that mainly run
 * code share a fixture whose interpreter has its guards armed; the others build what they need.
 * Several tests end by checking that the Lua stack is empty again.
 */
#include "leveldesign/dlua_chunk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include <lua.hpp>

#include "leveldesign/level_design_lua.h"
#include "lua/lua_stack_guard.h"
#include "save/file_marshall.h"

namespace {

class dlua_chunk_test : public ::testing::Test {
protected:
    dlua_chunk_test() { arm_level_design_guards(lua); }
    lua_state_manager lua{false, true};
};

// The file is the name that rewritten errors carry; with an empty one they fall back to the
// context, as in the global_prelude case.
dlua_chunk chunk_of(const char* context, const char* file, std::initializer_list<std::pair<int, const char*>> lines) {
    dlua_chunk chunk(context);
    chunk.set_file(file);
    for (const auto& [n, line] : lines)
        chunk.add_line(n, line);
    return chunk;
}

TEST(dlua_chunk_lines, lines_keep_their_source_line_numbers) {
    dlua_chunk chunk("dlmain");
    chunk.add_line(5, "a()");
    chunk.add_line(6, "b()");
    chunk.add_line(8, "c()");
    chunk.add_line(8, "d()");
    chunk.add_line(3, "e()");  // out of order: same text line
    // Each added line follows one space. Going from 6 to 8 takes two newlines, the repeated 8
    // takes none, and the lower 3 cannot go back, so it joins the current text line.
    EXPECT_EQ(chunk.chunk_text(), " a()\n b()\n\n c() d() e()");
    EXPECT_EQ(chunk.first(), 5);
    EXPECT_EQ(chunk.last(), 3);
    chunk.clear();
    EXPECT_EQ(chunk.first(), -1);
    EXPECT_EQ(chunk.chunk_context(), "dlmain");
    EXPECT_TRUE(chunk.empty());
}

TEST_F(dlua_chunk_test, a_chunk_loads_once_and_keeps_its_checked_text) {
    dlua_chunk chunk = chunk_of("dlmain", "x.des", {{10, "ran = (ran or 0) + 1"}});
    ASSERT_EQ(chunk.run(lua), 0) << chunk.error;
    // Loading moves the text to compiled_code, which is still readable source. The second run has
    // just that to work from, and the counter reaching 2 shows that both runs executed.
    EXPECT_TRUE(chunk.chunk_text().empty());
    EXPECT_EQ(chunk.compiled_code(), " ran = (ran or 0) + 1");
    ASSERT_EQ(chunk.run(lua), 0);
    lua_State* ls = lua;
    lua_getglobal(ls, "ran");
    EXPECT_EQ(lua_tointeger(ls, -1), 2);
    lua_pop(ls, 1);
    EXPECT_EQ(lua_gettop(ls), 0);
}

TEST_F(dlua_chunk_test, a_blank_chunk_runs_without_a_call) {
    dlua_chunk chunk("dlprelude");
    chunk.set_text(" \t\r\n ");
    EXPECT_EQ(chunk.load(lua), chunk_empty_status);
    EXPECT_TRUE(chunk.chunk_text().empty());
    EXPECT_EQ(chunk.run(lua), 0);
    EXPECT_EQ(lua_gettop(lua), 0);
}

TEST_F(dlua_chunk_test, errors_name_the_level_design_file_and_line) {
    dlua_chunk syntax = chunk_of("dlmain", "vaults.des", {{120, "x = 1"}, {122, "y = = 2"}});
    EXPECT_NE(syntax.run(lua), 0);
    EXPECT_EQ(syntax.error_text().rfind("vaults.des:122:", 0), 0u) << syntax.error;
    EXPECT_EQ(syntax.error_text().rfind("vaults.des:122:", 0), 0u);  // a second call changes nothing

    dlua_chunk runtime = chunk_of("global_prelude", "", {{7, "error('boom')"}});
    EXPECT_EQ(runtime.run(lua), 1);
    EXPECT_EQ(runtime.error_text(), "global_prelude:7: boom");
    EXPECT_EQ(lua_gettop(lua), 0);
}

TEST_F(dlua_chunk_test, bytecode_is_refused_wherever_it_comes_from) {
    dlua_chunk cached = dlua_chunk::from_compiled(std::string("\033Lua\x51", 5));
    EXPECT_NE(cached.load(lua), 0);
    EXPECT_NE(cached.error.find("compiled Lua chunks are refused"), std::string::npos) << cached.error;
    EXPECT_EQ(lua_gettop(lua), 0);
}

TEST_F(dlua_chunk_test, a_function_becomes_the_text_that_names_it) {
    lua_State* ls = lua;
    ASSERT_EQ(lua.run_lua_string("Portal = {} function Portal.read() return 'portal' end "
                                 "function loose() end",
                                 "defs"),
              0);
    const lua_stack_guard guard(ls);
    lua_getglobal(ls, "Portal");
    lua_getfield(ls, -1, "read");
    const int top = lua_gettop(ls);
    // Takes the function on top of the stack without popping it. The chunk keeps source that looks
    // the function up again by its global path, not the function itself.
    dlua_chunk named(ls);
    EXPECT_EQ(lua_gettop(ls), top);
    EXPECT_EQ(named.compiled_code(), "return Portal.read");
    EXPECT_TRUE(named.error.empty());

    ASSERT_EQ(lua.run_lua_string("return function() end", "anon", 1), 0);
    dlua_chunk unnamed(ls);
    EXPECT_TRUE(unnamed.compiled_code().empty());
    EXPECT_FALSE(unnamed.error.empty());
}

TEST(dlua_chunk_errors, locations_are_rewritten_by_the_rules) {
    dlua_chunk chunk = chunk_of("dlmain", "F", {{120, "x()"}});
    const std::string marker = "[string \"dlmain\"]:";
    // With 120 as first line, a reported line n becomes 120 + n - 1: 3 gives 122, 4 gives 123, 9
    // gives 128. Without a colon after the number, just the marker is replaced. A traceback
    // holding the main chunk alone is dropped; with a deeper frame, the first location goes before
    // the message and the main chunk's line stays.
    const struct {
        std::string message;
        bool rewritten;
        std::string result;
    } cases[] = {
        {marker + "3: T", true, "F:122: T"},
        {marker + "3 no colon", true, "F:3 no colon"},
        {"plain message", false, "plain message"},
        {"msg\n stack traceback:\n " + marker + "3: in main chunk", true, "msg"},
        {"msg\nstack traceback:\n\t" + marker + "4: in function f\n\t" + marker + "9: in main chunk\n\t[C]: ?", true,
         "F:123: msg\nF:128: in main chunk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string s = c.message;
        EXPECT_EQ(chunk.rewrite_error_text(s), c.rewritten);
        EXPECT_EQ(s, c.result);
    }
    EXPECT_EQ(chunk.error_location(marker + "3: T"), "F:122");
}

TEST(dlua_chunk_cache, records_round_trip_and_bad_records_are_refused) {
    dlua_chunk text = chunk_of("dlmain", "a.des", {{4, "x = 1"}});
    dlua_chunk code = chunk_of("dlmain", "b.des", {{9, "y = 2"}});
    lua_state_manager lua(false, true);
    ASSERT_EQ(code.load(lua), 0);
    lua_settop(lua, 0);
    const dlua_chunk blank("dlveto");

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    text.write_cache(file);
    code.write_cache(file);
    blank.write_cache(file);
    std::rewind(file);
    // One object takes the three records in the order written, so each read must replace all that
    // the one before left, down to the first line number.
    dlua_chunk read("dlmain");
    read.read_cache(file);
    EXPECT_EQ(read.chunk_text(), " x = 1");
    EXPECT_EQ(read.file(), "a.des");
    EXPECT_EQ(read.first(), 4);
    read.read_cache(file);
    EXPECT_EQ(read.compiled_code(), " y = 2");
    EXPECT_TRUE(read.chunk_text().empty());
    read.read_cache(file);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(read.first(), -1);
    std::fclose(file);

    // The fixed seed gives the same junk in every run. Random bytes may happen to form a valid
    // record, so a read without an exception passes too; an exception of another type fails the
    // test.
    std::mt19937 rng(8106);
    for (int round = 0; round < 300; ++round) {
        std::FILE* junk = std::tmpfile();
        ASSERT_NE(junk, nullptr);
        std::fputc(static_cast<int>(rng() % 4), junk);
        const int size = static_cast<int>(rng() % 16);
        for (int i = 0; i < size; ++i)
            std::fputc(static_cast<int>(rng() % 256), junk);
        std::rewind(junk);
        try {
            read.read_cache(junk);
        } catch (const save_format_error&) {
        }
        std::fclose(junk);
    }
}

}  // namespace
