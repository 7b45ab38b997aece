/*
 * Checks the helpers that cut a tag out of a line of words. strip_tag removes a word and reports
 * whether it was there, extract_tag_value returns the text that follows a prefix, and
 * strip_number_tag reads that text as a number. They edit the line passed in, so the tests look at
 * both the return value and what is left.
 */
#include "core/tag_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// With nospace the tag is removed wherever it stands. Otherwise it needs a blank beside it or must
// be the whole line: "xfix_slot y" loses "fix_slot ", which joins the rest to "xy".
struct strip_tag_case {
    const char* line;
    const char* tag;
    bool nospace;
    bool found;
    const char* rest;
};

const strip_tag_case strip_tag_cases[] = {
    {"fix_slot generate_awake", "generate_awake", false, true, "fix_slot"},
    {"generate_awake", "generate_awake", false, true, ""},
    {"generate_awake fix_slot", "generate_awake", false, true, "fix_slot"},
    {"a generate_awake b", "generate_awake", false, true, "a b"},
    {"xfix_slot y", "fix_slot", false, true, "xy"},
    {"fix_slots", "fix_slot", false, false, "fix_slots"},
    // Plain substring searches: " fix_slot" is found inside " fix_slots".
    {"  fix_slots  ", "fix_slot", false, true, "s"},
    {"orc q:3 ", "q:3", false, true, "orc"},
    {"ab:cd", ":", true, true, "abcd"},
    {"abcd", "x", true, false, "abcd"},
    {"abc ", "c", true, true, "ab"},
};

TEST(tag_words, strip_tag_removes_one_word) {
    for (const auto& c : strip_tag_cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.line << "' tag '" << c.tag << "'");
        std::string s = c.line;
        EXPECT_EQ(strip_tag(s, c.tag, c.nospace), c.found);
        EXPECT_EQ(s, c.rest);
    }
}

TEST(tag_words, tag_values_are_taken_out_of_the_line) {
    std::string s = "orc weight:10 foo";
    EXPECT_EQ(extract_tag_value(s, "weight:"), "10");
    EXPECT_EQ(s, "orc foo");

    s = "orc weight:";
    EXPECT_EQ(extract_tag_value(s, "weight:"), "");
    EXPECT_EQ(s, "orc");

    s = "orc";
    // An absent tag and an empty value both return ""; only the line shows the difference.
    EXPECT_EQ(extract_tag_value(s, "weight:"), "");
    EXPECT_EQ(s, "orc");

    // A prefix holding a space: the value still follows the prefix.
    s = "x at depth 5 y";
    EXPECT_EQ(extract_tag_value(s, "at depth "), "5");
    EXPECT_EQ(s, "x y");
}

TEST(tag_words, number_tags_read_like_atoi) {
    // A value without digits reads as 0, but an empty one counts as TAG_UNFOUND, though its prefix
    // is still removed.
    const struct {
        const char* line;
        int value;
        const char* rest;
    } cases[] = {
        {"weight:10 foo", 10, "foo"},  {"foo weight:-3", -3, "foo"},   {"weight:7x bar", 7, "bar"},
        {"weight:abc bar", 0, "bar"},  {"weight: bar", TAG_UNFOUND, "bar"},
        {"bar", TAG_UNFOUND, "bar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string s = c.line;
        EXPECT_EQ(strip_number_tag(s, "weight:"), c.value);
        EXPECT_EQ(s, c.rest);
    }
}

}  // namespace
