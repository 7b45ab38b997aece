/*
 * Checks the Lua functions that write values to a save buffer and read them back. Lua code finds
 * its cursor in the global th, which the fixture first points at the write cursor; run_reading
 * switches it to a second cursor that starts at the beginning of the same buffer. A typical test
 * therefore writes through run, then reads in the same order through run_reading, and checks the
 * resulting Lua globals with assert. Errors come back as text, with an empty text for success.
 */
#include "leveldesign/dlua_file_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <lua.hpp>

#include "leveldesign/level_design_lua.h"
#include "save/tag_marshall.h"

namespace {

// An interpreter with the file library, and the global th: a cursor over a save buffer.
class dlua_file_library_test : public ::testing::Test {
protected:
    dlua_file_library_test() {
        arm_level_design_guards(lua);
        open_dlua_file_library(lua);
        point_th_at(write_cursor);
    }

    // Lua receives the bare address, so the cursor must outlive each script that uses th, and a
    // position changed from C++ is seen by the next script.
    void point_th_at(tag_cursor& th) {
        lua_pushlightuserdata(lua, &th);
        lua_setglobal(lua, "th");
    }

    // Runs code; its error text, or "" when it ran.
    std::string run(const std::string& code) {
        return lua.run_lua_string(code, "test") == 0 ? "" : lua.error;
    }

    // Runs code with a cursor reading what was written so far.
    std::string run_reading(const std::string& code) {
        point_th_at(read_cursor);
        return run(code);
    }

    lua_state_manager lua{false, true};
    // Must stay above the cursors: members are built in declaration order, and both cursors are
    // made from this buffer.
    std::vector<unsigned char> buffer = std::vector<unsigned char>(4096);
    tag_cursor write_cursor{buffer};
    tag_cursor read_cursor{buffer};
};

TEST_F(dlua_file_library_test, numbers_are_saved_as_rounded_integers) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The text '12'
    // is stored as a number as well, so six values of four bytes put the cursor at 24.
    ASSERT_EQ(run("for _, v in ipairs({ 2.7, 2.5, 3.5, -2.5, '12', -7 }) do file.marshall(th, v) end"), "");
    ASSERT_EQ(write_cursor.position, 24);
    tag_cursor in(buffer);
    for (int expected : {3, 2, 4, -2, 12, -7})
        EXPECT_EQ(unmarshall_long(in), expected);
    EXPECT_NE(run("file.marshall(th, 1e12)").find("out of the range"), std::string::npos);
}

TEST_F(dlua_file_library_test, typed_values_come_back_with_their_types) {
    ASSERT_EQ(run("file.marshall_meta(th, '12') file.marshall_meta(th, 'twelve') file.marshall_meta(th, nil) "
                  "file.marshall_meta(th, 5)"),
              "");
    EXPECT_EQ(buffer[0], 1);  // a numeric string is a number
    ASSERT_EQ(run_reading("a = file.unmarshall_meta(th) b = file.unmarshall_meta(th) "
                          "c = file.unmarshall_meta(th) d = file.unmarshall_meta(th)"),
              "");
    EXPECT_EQ(run("assert(a == 12 and type(a) == 'number') assert(b == 'twelve') assert(c == nil) assert(d == 5)"),
              "");
}

TEST_F(dlua_file_library_test, long_strings_come_back_cut_to_999_bytes) {
    // The number after the long text proves that the reader steps over all 1200 stored bytes
    // although it returns 999; otherwise 42 would be read from the middle of the text.
    ASSERT_EQ(run("file.marshall(th, string.rep('s', 1200)) file.marshall(th, 42)"), "");
    ASSERT_EQ(run_reading("s = file.unmarshall_string(th) n = file.unmarshall_number(th)"), "");
    EXPECT_EQ(run("assert(#s == 999 and n == 42)"), "");
    // A text longer than its 2-byte length states is cut to it.
    std::vector<unsigned char> big(40000);
    // With its two length bytes, the uncut text would need 40002 bytes and not fit in this buffer.
    tag_cursor wide(big);
    point_th_at(wide);
    ASSERT_EQ(run("file.marshall(th, string.rep('s', 40000))"), "");
    EXPECT_EQ(wide.position, 2 + max_tag_string_length);
}

TEST_F(dlua_file_library_test, functions_are_saved_by_the_name_that_holds_them) {
    // A plain marshall stores just the name, while marshall_meta puts the type byte 3 before it. A
    // C function is stored as an empty name, which is read back as nil, but a Lua function that no
    // global holds raises an error.
    ASSERT_EQ(run("Gate = {} function Gate.read() return 'gate' end function opener() return 'open' end "
                  "file.marshall(th, Gate.read) file.marshall_meta(th, opener) file.marshall(th, print)"),
              "");
    tag_cursor in(buffer);
    EXPECT_EQ(unmarshall_string(in, 100), "Gate.read");
    EXPECT_EQ(unmarshall_byte(in), 3);
    EXPECT_EQ(unmarshall_string(in, 100), "opener");
    EXPECT_EQ(unmarshall_string(in, 100), "");  // a C function
    ASSERT_EQ(run_reading("f = file.unmarshall_fn(th) g = file.unmarshall_meta(th) h = file.unmarshall_fn(th)"), "");
    EXPECT_EQ(run("assert(f() == 'gate' and g() == 'open' and h == nil)"), "");

    EXPECT_NE(run("file.marshall(th, function() end)").find("Can marshall only functions held by a global name"),
              std::string::npos);
}

TEST_F(dlua_file_library_test, saved_names_are_looked_up_never_run) {
    // Each entry must give nil without an error. If the stored text were executed, \"return 1\"
    // would yield 1 and the assert would fail.
    for (const char* stored : {"os.exit", "return 1", "a.b.c", "print", "", "missing"}) {
        SCOPED_TRACE(stored);
        std::vector<unsigned char> bytes(64);
        tag_cursor out(bytes);
        marshall_string(out, stored);
        tag_cursor in(bytes);
        point_th_at(in);
        EXPECT_EQ(run("got = file.unmarshall_fn(th)"), "");
        EXPECT_EQ(run("assert(got == nil)"), "");
    }
}

TEST_F(dlua_file_library_test, wrong_calls_raise_their_errors) {
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"file.marshall(th)", "Need two arguments: tag header and value"},
        {"file.marshall_meta(th, 1, 2)", "Need two arguments: tag header and value"},
        {"file.unmarshall_number()", "Need tag header as one argument"},
        {"file.unmarshall_string(th, 1)", "Need tag header as one argument"},
        {"file.unmarshall_fn(th, th)", "Need tag header as one argument"},
        {"file.marshall_meta(th, {})", "Can marshall only numbers, strings and functions."},
        {"file.marshall_meta(th, true)", "Can marshall only numbers, strings and functions."},
        {"file.marshall(1, 2)", "bad argument #1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NE(run(c.code).find(c.error), std::string::npos) << lua.error;
    }
    // A table is not written at all; the meta reader checks its type byte first.
    EXPECT_EQ(run("file.marshall(th, {})"), "");
    // The write cursor is shared with the cases above, so position 0 also shows that the refused
    // calls wrote nothing, not even a type byte.
    EXPECT_EQ(write_cursor.position, 0);
    buffer[0] = 9;
    EXPECT_NE(run_reading("file.unmarshall_meta(th)").find("Unexpected type signature."), std::string::npos);
    EXPECT_EQ(lua_gettop(lua), 0);
}

TEST_F(dlua_file_library_test, reads_past_the_saved_data_are_lua_errors) {
    std::vector<unsigned char> bytes = {0xFF, 0xF0, 'x'};  // a negative length
    tag_cursor in(bytes);
    point_th_at(in);
    EXPECT_NE(run("file.unmarshall_string(th)").find("negative text length"), std::string::npos);
    // th still holds the address of this cursor, so moving it here is enough. Two bytes are left,
    // and a number needs four.
    in.position = 1;
    EXPECT_NE(run("file.unmarshall_number(th)").find("save data ends"), std::string::npos);
    std::vector<unsigned char> none;
    // Writing is bounded like reading: with no room at all, the failure still arrives as a Lua
    // error that run can return.
    tag_cursor empty(none);
    point_th_at(empty);
    EXPECT_NE(run("file.marshall(th, 1)").find("save data ends"), std::string::npos);
}

}  // namespace
