/*
 * Checks the string helpers against fixed results, mostly at their edges: empty text, empty search
 * strings, bytes outside ASCII, cut-off lengths and numbers beyond int. The in-place helpers
 * change the string they are given and also return the result, so some checks run on what the line
 * before has left. Splitting and number reading are driven by tables of cases.
 */
#include "core/string_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using pieces = std::vector<std::string>;

TEST(string_util, trimming_strips_only_blanks_tabs_and_line_ends) {
    // The \v stays although isspace would count it as a blank, and it shields nothing behind it:
    // the blank and line end after it still go.
    std::string s = " \t\r\nx y\v \n";
    EXPECT_EQ(strip_whitespace(s), "x y\v");
    EXPECT_EQ(trimmed_string(" \t\n\r"), "");
    EXPECT_EQ(trimmed_string("a"), "a");
}

TEST(string_util, case_changes_touch_only_ascii_letters) {
    // The signs @ [ ` { are the direct neighbours of the ASCII letter ranges, so a bound that is
    // off by one shows here.
    std::string s = "AbZ@[`{\xC4\xE4";
    EXPECT_EQ(lowercase_in_place(s), "abz@[`{\xC4\xE4");
    EXPECT_EQ(uppercase_in_place(s), "ABZ@[`{\xC4\xE4");
    EXPECT_EQ(lowercase_copy("MiXeD"), "mixed");
    // Only the appended piece is lowered.
    std::string key = "KEEP ";
    append_lowercased(key, "Orc @[Z\xC4");
    EXPECT_EQ(key, "KEEP orc @[z\xC4");
}

TEST(string_util, replacing_never_rescans_inserted_text) {
    EXPECT_EQ(replace_all("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replace_all("abab", "ab", "b"), "bb");
    EXPECT_EQ(replace_all("xyz", "q", "r"), "xyz");
    EXPECT_EQ(replace_all("xyz", "", "r"), "xyz");
    EXPECT_EQ(replace_any_of("a-b_c", "-_", "--"), "a--b--c");
    EXPECT_EQ(replace_any_of("a-b_c", "-_", ""), "abc");
}

TEST(string_util, occurrences_and_endings) {
    // Matches do not overlap: "aa" is counted at positions 0 and 2, not at 1.
    EXPECT_EQ(count_occurrences("aaaa", "aa"), 2);
    EXPECT_EQ(count_occurrences("abcabc", "c"), 2);
    EXPECT_EQ(count_occurrences("abc", "d"), 0);
    EXPECT_EQ(count_occurrences("abc", ""), 0);

    EXPECT_TRUE(ends_with("skeleton", "ton"));
    EXPECT_TRUE(ends_with("x", ""));
    EXPECT_FALSE(ends_with("on", "ton"));

    // The list ends at nullptr. The result is the position counted from 1, so "skeleton" gives 2
    // and 0 is left for no match.
    const char* const endings[] = {"zombie", "skeleton", "simulacrum", nullptr};
    EXPECT_EQ(ends_with_any("orc skeleton", endings), 2);
    EXPECT_EQ(ends_with_any("orc", endings), 0);
    EXPECT_EQ(ends_with_any("orc zombie", nullptr), 0);
}

struct split_case {
    const char* sep;
    const char* text;
    bool trim;
    bool keep_empty;
    int max_splits;
    pieces expected;
};

// A max_splits of -1 sets no limit, while 1 leaves "b,c" whole. A separator at the very end adds
// no empty piece, but blanks after it do once trimmed, if keep_empty is set.
const split_case split_cases[] = {
    {"\n", "a\n\nb\n", false, true, -1, {"a", "", "b"}},
    {"\n", "a\n\nb\n", false, false, -1, {"a", "b"}},
    {",", "a,b,c", true, false, 1, {"a", "b,c"}},
    {",", "a,b,c", true, false, 0, {"a,b,c"}},
    {",", ",a", false, true, -1, {"", "a"}},
    {",", " a , b ,  ", true, true, -1, {"a", "b", ""}},
    {",", " a , b ,  ", false, false, -1, {" a ", " b ", "  "}},
    {",", " , ", true, false, -1, {}},
    {"::", "x::y::::z", true, true, -1, {"x", "y", "", "z"}},
    {",", "", true, true, -1, {}},
    {"", "a,b", true, false, -1, {"a,b"}},
};

TEST(string_util, splitting_follows_the_table) {
    for (const auto& c : split_cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' on '" << c.sep << "' trim " << c.trim
                                        << " keep " << c.keep_empty << " max " << c.max_splits);
        EXPECT_EQ(split_string(c.sep, c.text, c.trim, c.keep_empty, c.max_splits), c.expected);
    }
}

TEST(string_util, formatting_is_cut_at_399_characters) {
    EXPECT_EQ(format_to_string("%d %s %c", 42, "orc", 'x'), "42 orc x");
    const std::string long_text(500, 'q');
    const std::string result = format_to_string("%s", long_text.c_str());
    EXPECT_EQ(result, long_text.substr(0, 399));
    // 398 characters plus the "!" make exactly 399, so nothing is cut.
    EXPECT_EQ(format_to_string("%s!", std::string(398, 'a').c_str()), std::string(398, 'a') + "!");
}

}  // namespace

TEST(string_util, leading_int_reads_like_atoi_without_overflowing) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},         {"  -7 rest", -7},   {"+3", 3},           {"", 0},
        {"abc", 0},         {"12abc", 12},        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},                  {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},                 {"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leading_int(c.text), c.value);
    }
}
