/*
 * Checks the wildcard matcher, whose patterns are compiled, matched against texts and then freed.
 * A pattern may match anywhere in the text, as if it had a star at both ends. A table fixes the
 * rules by example, and a slow recursive matcher then serves as the reference for random patterns
 * and texts. The last test guards the running time.
 */
#include "core/glob.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

// The compiled pattern is an untyped handle that must go back to its own free function, not to
// delete. Holding it in a unique_ptr frees it even when a check leaves the test early.
struct glob_deleter {
    void operator()(void* p) const { free_compiled_pattern(p); }
};
using glob_ptr = std::unique_ptr<void, glob_deleter>;

bool glob_matches(const char* pattern, const char* text, bool ignore_case = false) {
    glob_ptr compiled(compile_pattern(pattern, ignore_case));
    return pattern_match(compiled.get(), text, 0);
}

struct glob_case {
    const char* pattern;
    const char* text;
    bool ignore_case;
    bool matches;
};

// A question mark needs exactly one character, a star may take none, and a backslash makes the
// next character literal. A backslash at the end of the pattern quotes the implied closing star:
// "ab\" acts as "*ab\*", so the text must end in a real "ab*". That is why "xab*" matches and
// "ab*c" doesn't.
const glob_case glob_cases[] = {
    {"orc", "orc", false, true},
    {"orc", "an orc corpse", false, true},
    {"orc", "Sorcerer", false, true},
    {"orc", "ORC", false, false},
    {"orc", "ORC", true, true},
    {"ORC", "an orc", true, true},
    {"or", "o", false, false},
    {"a?c", "abc", false, true},
    {"a?c", "xabcx", false, true},
    {"a?c", "ac", false, false},
    {"a*c", "ac", false, true},
    {"a*c", "a long c", false, true},
    {"a*c", "ca", false, false},
    {"\\*", "a*b", false, true},
    {"\\*", "ab", false, false},
    {"\\?", "why?", false, true},
    {"\\?", "why", false, false},
    {"\\\\", "a\\b", false, true},
    {"\\\\", "ab", false, false},
    {"\\a", "xay", false, true},
    {"\\A", "xay", true, true},
    {"", "", false, true},
    {"", "anything", false, true},
    {"?", "", false, false},
    {"ab\\", "ab*", false, true},
    {"ab\\", "xab*", false, true},
    {"ab\\", "ab", false, false},
    {"ab\\", "ab*c", false, false},
    {"ab\\", "ab\\", false, false},
    {"**", "", false, true},
    {"a*b*c", "aXbYbZc", false, true},
    {"a*b*c", "aXcYb", false, false},
    {"you feel * hungry", "You feel a little hungry.", true, true},
    {"mm*mmb", "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmma", false, false},
};

TEST(glob, table_of_matches) {
    for (const auto& c : glob_cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.pattern << "' on '" << c.text << "' ignore_case "
                                        << c.ignore_case);
        EXPECT_EQ(glob_matches(c.pattern, c.text, c.ignore_case), c.matches);
    }
}

TEST(glob, null_inputs_are_harmless) {
    free_compiled_pattern(nullptr);
    EXPECT_EQ(compile_pattern(nullptr, false), nullptr);
    EXPECT_FALSE(pattern_match(nullptr, "text", 4));
    glob_ptr all(compile_pattern("", false));
    // Null text counts as empty text, which the empty pattern matches.
    EXPECT_TRUE(pattern_match(all.get(), nullptr, 0));
}

TEST(glob, length_argument_is_ignored) {
    glob_ptr p(compile_pattern("end", false));
    // A length of 2 would cut the text to "th" if it were obeyed, and the match would fail.
    EXPECT_TRUE(pattern_match(p.get(), "the end", 2));
    EXPECT_FALSE(pattern_match(p.get(), "the en", 100));
}

// The backtracking recursion the rules describe, written out as they state it.
char fold(char c, bool ignore_case) {
    return ignore_case && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Matches the whole text, with no implied stars; the caller adds them to the pattern.
bool reference_match(const char* p, const char* t, bool ic) {
    char pc = fold(*p, ic);
    const char tc = fold(*t, ic);
    if (pc == '\0')
        return tc == '\0';
    bool literal = false;
    // A backslash with nothing after it stands for itself, which also keeps p from running past
    // the terminator.
    if (pc == '\\' && p[1] != '\0') {
        pc = fold(p[1], ic);
        literal = true;
        p += 2;
    } else {
        ++p;
    }
    if (pc == '*' && !literal) {
        if (*p == '\0')
            return true;
        // The star first tries to take nothing. If the rest then fails, it takes one character and
        // is tried again.
        if (reference_match(p, t, ic))
            return true;
        if (tc == '\0')
            return false;
        // Stepping back one character lands on the star again, because an unquoted star moved p by
        // exactly one.
        return reference_match(p - 1, t + 1, ic);
    }
    // This has to come after the star, which can still match when the text has run out.
    if (tc == '\0')
        return false;
    if (pc != tc && !(pc == '?' && !literal))
        return false;
    return reference_match(p, t + 1, ic);
}

TEST(glob, agrees_with_the_plain_recursion) {
    // The fixed seed and the plain remainders give the same cases on each run, so a failure can be
    // repeated.
    std::mt19937 gen(20240601);
    // Small alphabets make matches and near misses frequent. The sizes below are reduced by one to
    // leave out the terminating zero.
    const char pattern_chars[] = "ab*?\\A";
    const char text_chars[] = "abAB*?\\";
    for (int i = 0; i < 20000; ++i) {
        std::string pattern, text;
        const int plen = static_cast<int>(gen() % 8);
        const int tlen = static_cast<int>(gen() % 10);
        for (int k = 0; k < plen; ++k)
            pattern += pattern_chars[gen() % (sizeof pattern_chars - 1)];
        for (int k = 0; k < tlen; ++k)
            text += text_chars[gen() % (sizeof text_chars - 1)];
        const bool ic = gen() % 2;
        const std::string full = "*" + pattern + "*";
        SCOPED_TRACE(testing::Message() << "'" << pattern << "' on '" << text << "' ignore_case " << ic);
        ASSERT_EQ(glob_matches(pattern.c_str(), text.c_str(), ic), reference_match(full.c_str(), text.c_str(), ic));
    }
}

TEST(glob, many_stars_on_a_long_text_finish) {
    // Exponential for a plain recursion; must stay quick here.
    const std::string text(5000, 'a');
    EXPECT_FALSE(glob_matches("a*a*a*a*a*a*a*a*a*a*a*a*b", text.c_str()));
    EXPECT_TRUE(glob_matches("a*a*a*a*a*a*a*a*a*a*a*a*", text.c_str()));
}

}  // namespace
