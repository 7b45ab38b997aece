/*
 * Runs Lua expressions and compares their results as plain text. The first test evaluates the same
 * expressions in an interpreter from lua_state_manager and in one with Lua's own string library,
 * so the expected values come from Lua itself instead of being written down here. The second uses
 * a managed interpreter alone: costly calls must end in an error, while large but proportionate
 * ones must still succeed. Both go through all_results, which turns values and errors alike into
 * one string.
 */
#include "lua/lua_bounded_strings.h"

#include <gtest/gtest.h>

#include <string>

#include <lua.hpp>

#include "lua_test_support.h"

namespace {

// Every result of a Lua expression through tostring, joined by "|", or "error: <message>".
std::string all_results(lua_State* ls, const std::string& expression) {
    // The pcall keeps a failing expression inside Lua, with its status in r[1] and its values from
    // r[2] on. unpack stops at the border of r, so a trailing nil is dropped: a search without a
    // match gives {true, nil}, the loop from 2 to 1 does not run, and the result is the empty
    // string. string.find('hello world', 'o w') gives "5|7".
    const std::string code = "local r = {pcall(function() return " + expression +
                             " end)} "
                             "if not r[1] then return 'error: ' .. tostring(r[2]) end "
                             "local out = {} for i = 2, select('#', unpack(r)) do out[#out + 1] = tostring(r[i]) end "
                             "return table.concat(out, '|')";
    // Reached when the chunk does not compile, for example through a syntax error in the
    // expression, which the pcall inside it cannot catch.
    if (luaL_dostring(ls, code.c_str()) != 0)
        return std::string("lua failed: ") + lua_tostring(ls, -1);
    // Copied before the pop, because Lua guarantees the pointer only while the string is on the
    // stack.
    std::string result = lua_tostring(ls, -1);
    lua_pop(ls, 1);
    return result;
}

// Lua's own string library, unbounded, as the reference.
class reference_lua {
public:
    reference_lua() : ls(luaL_newstate()) { luaL_openlibs(ls); }
    ~reference_lua() { lua_close(ls); }
    // The destructor closes the state, so a copy would close it a second time.
    reference_lua(const reference_lua&) = delete;
    reference_lua& operator=(const reference_lua&) = delete;
    lua_State* ls;
};

TEST(lua_bounded_strings, the_pattern_functions_keep_luas_rules) {
    // Includes malformed patterns and bad arguments, since the error texts have to agree as well.
    // Start positions cover both ends: -10 on 'abc' begins at the first character and finds "2|2",
    // while -1 begins at 'c' and misses the 'b'.
    const char* const cases[] = {
        "string.find('hello world', 'o w')",
        "string.find('hello world', 'o', 6)",
        "string.find('hello', 'l+')",
        "string.find('hello', '')",
        "string.find('hello', '', 10)",
        "string.find('hello', 'xyz', -2)",
        "string.find('abc', 'b', -1)",
        "string.find('abc', 'b', -10)",
        "string.find('abc', 'b', 100)",
        "string.find('a.b', '.', 1, true)",
        "string.find('a+b', '+', 1, true)",
        "string.find('hello', '(h)(e)')",
        "string.find('hello', '()ll()')",
        "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
        "string.match('  trim me  ', '^%s*(.-)%s*$')",
        "string.match('2024-01-02', '(%d+)-(%d+)-(%d+)')",
        "string.match('THE (quick) fox', '%((%a+)%)')",
        "string.match('f(a(b)c)d', '%b()')",
        "string.match('f(a(b c', '%b()')",
        "string.match('THE (quick) fox', '%f[%a]%a+', 5)",
        "string.match('hello', '^(h?)')",
        "string.match('aaa', 'a-b')",
        "string.match('aaab', 'a-b')",
        "string.match('abcabc', '(abc)%1')",
        "string.match('x_1 y', '[%a_][%w_]*')",
        "string.match('a-b', '[a%-]+')",
        "string.match('a]b', '[]]')",
        "string.match('^x', '^^x')",
        "string.match('end$', 'd%$')",
        "string.match('abc', 'c$')",
        "string.match('a$c', 'a$c')",
        "string.match('hello', '[^aeiou]+')",
        "string.match('Hello', '%u%l+')",
        "string.match('a1 B2', '%W%S')",
        "string.match('a\\0b', '%z(.)')",
        "string.match('  x', '()x')",
        "string.match('x', '[a-')",
        "string.gsub('hello world', 'o', '0')",
        "string.gsub('hello world', '(%w+)', '<%1>')",
        "string.gsub('hello', '', '-')",
        "string.gsub('abc', '%w', '%0%0')",
        "string.gsub('abc', '%w', '%%')",
        "string.gsub('abc', '%w', 'x%')",
        "string.gsub('hello world', '%w+', {hello = 'HI'})",
        "string.gsub('hello world', '%w+', function(w) return w:upper() end)",
        "string.gsub('hello world', '(o)', function(o) return nil end)",
        "string.gsub('abc', '^a', 'x')",
        "string.gsub('aaa', 'a', 'b', 2)",
        "string.gsub('abc', '(b)', '%1%1')",
        "string.gsub('abc', 'b', 7)",
        "string.gsub('abc', '.', {a = 1, b = true})",
        "string.gsub('abc', 'b', '%2')",
        "string.gsub('abc', 'b')",
        "string.find('abc', '(')",
        "string.find('abc', '%')",
        "string.find('abc', '[a')",
        "string.find('abc', '%1')",
        "string.find('abc', '%f')",
        "string.find('abc', '%b')",
        "string.match('abc', ')')",
        "string.match('abc', '((((((((((((((((((((((((((((((((((a))))))))))))))))))))))))))))))))')",
        "('x'):rep(3)",
        "('ab'):rep(0)",
        "('ab'):rep(-1)",
        ("(function() local t = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do t[#t + 1] = k .. v end "
         "return table.concat(t, ',') end)()"),
        "(function() local n = 0 for w in ('abc'):gmatch('x*') do n = n + 1 end return n end)()",
        "(function() local t = {} for p in ('a b'):gmatch('()') do t[#t + 1] = p end return table.concat(t, ',') end)()",
    };
    reference_lua reference;
    lua_state_manager lua(true);
    for (const char* expression : cases) {
        SCOPED_TRACE(expression);
        // The manager converts to its lua_State here. Both sides run the identical chunk, so the
        // chunk name and line in an error message match too and can be compared whole.
        EXPECT_EQ(all_results(lua, expression), all_results(reference.ls, expression));
    }
}

TEST(lua_bounded_strings, no_single_call_runs_without_end) {
    struct bound_case {
        const char* expression;
        const char* result;  // the error's text after the position, when it fails
        bool fails;
    };
    // The first row shows the danger: twelve 'a*' can share up to 25 letters in C(37,12) ways,
    // about 1.85 billion, before the missing 'b' is certain, and that is for one start position.
    // The plain search has 100000 starts with about 100000 equal characters each. In the row that
    // is granted, 'a b ' holds two spaces, so 250000 copies give 500000 replacements.
    const bound_case cases[] = {
        {"string.find(('a'):rep(25), ('a*'):rep(12) .. 'b')", "pattern too complex", true},
        {"string.match(('a'):rep(30), ('(a*)'):rep(10) .. 'b')", "pattern too complex", true},
        {"string.gsub(('a'):rep(25), ('a-'):rep(12) .. 'b', '')", "pattern too complex", true},
        {"string.find(('a'):rep(200000), ('a'):rep(100000) .. 'b', 1, true)", "pattern too complex", true},
        // Deeper than the C stack should go.
        {"string.match(('a'):rep(300), ('a?'):rep(300))", "pattern too complex", true},
        {"#string.rep('', 2^31 - 1)", "0", false},
        {"string.rep('x', 2^31 - 1)", "resulting string too large", true},
        // Work in proportion to the text is always granted.
        {"select(2, string.gsub(string.rep('a b ', 250000), '%s', ''))", "500000", false},
        {"#string.rep('ab', 4000000)", "8000000", false},
    };
    // One interpreter serves all rows, so the successes after the failing rows also show that a
    // stopped call does not spoil later ones.
    lua_state_manager lua(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const std::string result = all_results(lua, c.expression);
        // The message opens with an excerpt of the chunk, which differs by row, so just its end is
        // compared. The line is 1 because all_results builds a chunk without line breaks.
        if (c.fails)
            EXPECT_TRUE(result.starts_with("error: ") && result.ends_with(std::string(":1: ") + c.result)) << result;
        else
            EXPECT_EQ(result, c.result);
    }
}

}  // namespace
