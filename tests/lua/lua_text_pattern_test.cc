/*
 * Checks text searches that involve Lua: lua_text_pattern turns an expression of globs and
 * operators into a numbered global function in user_lua, while pmatch is the glob match that
 * scripts call directly. The function exists once the pattern has been used and goes away with the
 * object. Compiled pmatch patterns are kept in a cache whose size is read without naming an
 * interpreter, so tests compare sizes or allow for any starting size instead of assuming an empty
 * cache.
 */
#include "lua/lua_text_pattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lua/lua_state_manager.h"
#include "lua_test_support.h"

namespace {

// Only the doubled signs count as operators. A single | or & is ordinary text, so "a|b" and "a&b"
// remain plain patterns.
TEST(lua_text_pattern, search_expressions_are_told_by_their_operators) {
    struct expression_case {
        const char* text;
        bool expression;
    };
    const expression_case cases[] = {
        {"a||b", true}, {"a|b", false}, {"<<a>>", true}, {"!!cursed", true}, {"a == b", true},
        {"a ^^ b", true}, {"x&&y", true}, {"a&b", false}, {"sword", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_lua_search_expression(c.text), c.expression);
    }
}

// Each operand is a glob looked for anywhere in the text, and the operators join the yes or no
// answers. For "<< axe || mace >> && !!rusty" on "a rusty axe" the group is true and !!rusty is
// false, so the result is false. The signs == and ^^ compare the answers of both sides: "a ring"
// has ring but not cursed, so == fails and ^^ holds.
TEST(lua_text_pattern, expressions_combine_case_blind_globs) {
    struct match_case {
        const char* expression;
        const char* text;
        bool matches;
    };
    const match_case cases[] = {
        {"sword && !!cursed", "a long sword", true},
        {"sword && !!cursed", "a cursed long sword", false},
        {"sword && !!cursed", "a shield", false},
        {"sword && !!cursed", "A LONG SWORD", true},
        {"axe || mace", "a mace", true},
        {"axe || mace", "a dagger", false},
        {"<< axe || mace >> && !!rusty", "a rusty axe", false},
        {"<< axe || mace >> && !!rusty", "an axe", true},
        {"ring == cursed", "a cursed ring", true},
        {"ring == cursed", "a ring", false},
        {"ring ^^ cursed", "a ring", true},
        {"ring ^^ cursed", "a cursed ring", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " / " + c.text);
        const lua_text_pattern pattern(c.expression);
        EXPECT_TRUE(pattern.is_valid());
        EXPECT_EQ(pattern.matches(c.text), c.matches);
    }
}

TEST(lua_text_pattern, expressions_that_cannot_become_lua_stay_invalid) {
    const lua_text_pattern unclosed("<<a");
    // The match is asked for first, so it is this call that has to find out that the expression
    // does not compile.
    EXPECT_FALSE(unclosed.matches("a"));
    // Read before the lua_eval below, since a successful run in user_lua empties the error.
    EXPECT_FALSE(user_lua.error.empty());
    EXPECT_FALSE(unclosed.is_valid());
    EXPECT_EQ(lua_eval(user_lua, unclosed.function_name()), "nil");

    // No long string can hold these; nothing is run, and the answer never changes.
    const lua_text_pattern brackets("[[x]] || y");
    EXPECT_FALSE(brackets.is_valid());
    EXPECT_FALSE(brackets.matches("y"));
    EXPECT_FALSE(brackets.is_valid());
    EXPECT_EQ(lua_eval(user_lua, brackets.function_name()), "nil");
}

// The numbers come from one running counter, so two patterns built one after the other get
// neighbouring names and never share a function.
TEST(lua_text_pattern, each_object_owns_a_numbered_function) {
    auto first = std::make_unique<lua_text_pattern>("a || b");
    const lua_text_pattern second("c || d");
    const std::string prefix = "__ch_stash_search_";
    ASSERT_EQ(first->function_name().compare(0, prefix.size(), prefix), 0);
    const unsigned long number = std::stoul(first->function_name().substr(prefix.size()));
    EXPECT_EQ(second.function_name(), prefix + std::to_string(number + 1));

    // Using the pattern is what puts its function into user_lua, so the type check below comes
    // after it.
    ASSERT_TRUE(first->matches("a"));
    // Copied, because the reset below destroys the object that holds the name.
    const std::string name = first->function_name();
    EXPECT_EQ(lua_eval(user_lua, "type(" + name + ")"), "function");
    first.reset();
    EXPECT_EQ(lua_eval(user_lua, "type(" + name + ")"), "nil");
}

// The cases run in order in one interpreter, so later ones may find patterns left by earlier ones.
// Case counts unless the third argument is the boolean false.
TEST(pmatch, matches_globs_with_the_case_setting_of_each_call) {
    lua_state_manager lua(true);
    struct pmatch_case {
        const char* call;
        const char* result;
    };
    const pmatch_case cases[] = {
        {"pmatch('orc*', 'orc corpse')", "true"},
        {"pmatch('orc*', 'ORC CORPSE')", "false"},
        {"pmatch('orc*', 'ORC CORPSE', false)", "true"},
        {"pmatch('orc*', 'ORC CORPSE', 'no')", "false"},  // not a boolean: case counts
        // A case-blind call never reuses the case-sensitive pattern, nor the reverse.
        {"pmatch('A', 'a', true)", "false"},
        {"pmatch('A', 'a', false)", "true"},
        {"pmatch('A', 'a', true)", "false"},
        {"select(2, pcall(pmatch, {}, 'a'))", "bad argument #1 to '?' (string expected, got table)"},
        {"select(2, pcall(pmatch, 'a'))", "bad argument #2 to '?' (string expected, got no value)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(lua_eval(lua, c.call), c.result);
    }
}

TEST(pmatch, the_cache_is_emptied_when_a_new_pattern_finds_it_full) {
    lua_state_manager lua(true);
    std::size_t largest = 0;
    bool emptied_when_full = false;
    // With an empty cache at the start, i = 0 to 100 fill it to 101 entries and i = 101 empties it
    // and leaves 1. It is full again at i = 201, so 250 rounds reach both states even if other
    // tests left entries behind.
    for (int i = 0; i < 250; ++i) {
        const std::size_t before = pmatch_cache_entries();
        ASSERT_EQ(lua_eval(lua, "pmatch('cache" + std::to_string(i) + "*', 'cache" + std::to_string(i) + "x')"),
                  "true");
        const std::size_t after = pmatch_cache_entries();
        largest = std::max(largest, after);
        // The new pattern is stored after the emptying, which is why the size falls to 1 and not
        // to 0.
        if (before == 101 && after == 1)
            emptied_when_full = true;
    }
    EXPECT_EQ(largest, 101u);
    EXPECT_TRUE(emptied_when_full);
    // A pattern dropped with the rest is compiled again.
    EXPECT_EQ(lua_eval(lua, "pmatch('cache0*', 'cache0x')"), "true");
}

}  // namespace

namespace {

TEST(lua_text_pattern, script_glob_matches_are_bounded_and_long_patterns_not_kept) {
    lua_state_manager lua(true);
    const std::string long_pattern = "'" + std::string(2000, 'a') + "'";
    // Stores a short pattern before the count is taken, so the comparison at the end starts from a
    // cache that is in use.
    ASSERT_EQ(lua_eval(lua, "pmatch('x', 'x', true)"), "true");
    const std::size_t entries = pmatch_cache_entries();
    struct glob_case {
        std::string expression;
        std::string value;
    };
    // The long pattern still matches; it is just not stored. The refused ones pair 10000
    // characters of pattern with 100000 of text. In the quarn cases a Lua function makes the call,
    // so the message carries its chunk and line, whereas pcall calls pmatch directly and has no
    // line to add.
    const glob_case cases[] = {
        {"pmatch(" + long_pattern + ", 'b' .. " + long_pattern + ", true)", "true"},
        {"select(2, pcall(pmatch, ('*a'):rep(5000), ('a'):rep(100000), true))", "pattern and text too long to match"},
        {"select(2, pcall(function() return quarn.regex(('*a'):rep(5000)):matches(('a'):rep(100000)) end))",
         "[string \"eval\"]:1: pattern and text too long to match"},
        {"select(2, pcall(function() return quarn.message_filter(('*a'):rep(5000)):matches(('a'):rep(100000), 0) end))",
         "[string \"eval\"]:1: pattern and text too long to match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(lua_eval(lua, c.expression), c.value);
    }
    EXPECT_EQ(pmatch_cache_entries(), entries);
}

}  // namespace
