/*
 * Checks small text helpers: pack letters to indices and back, possessive names, joined lists and
 * written durations. The tests share no state, and each compares results with literal values,
 * including empty input and the places where a rule changes.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(text_helpers, pack_letters_run_lower_then_upper_case) {
    EXPECT_EQ(index_to_letter(0), 'a');
    EXPECT_EQ(index_to_letter(25), 'z');
    EXPECT_EQ(index_to_letter(26), 'A');
    EXPECT_EQ(index_to_letter(51), 'Z');
    EXPECT_EQ(letter_to_index('a'), 0);
    EXPECT_EQ(letter_to_index('Z'), 51);
    // A character that is no letter comes back as its own code; '[' directly follows 'Z' in ASCII.
    EXPECT_EQ(letter_to_index('1'), '1');
    EXPECT_EQ(letter_to_index('['), '[');
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(letter_to_index(index_to_letter(i)), i);
}

TEST(text_helpers, possessive_adds_only_an_apostrophe_after_s_or_x) {
    EXPECT_EQ(possessive_name(""), "");
    EXPECT_EQ(possessive_name("Sigmund"), "Sigmund's");
    EXPECT_EQ(possessive_name("Boris"), "Boris'");
    EXPECT_EQ(possessive_name("Xanax"), "Xanax'");
}

TEST(text_helpers, join_puts_the_final_separator_before_the_last_element) {
    const std::vector<std::string> three = {"a", "b", "c"};
    EXPECT_EQ(join_with_separators(three.begin(), three.end()), "a, b and c");
    const std::vector<std::string> one = {"a"};
    EXPECT_EQ(join_with_separators(one.begin(), one.end()), "a");
    const std::vector<std::string> none;
    EXPECT_EQ(join_with_separators(none.begin(), none.end()), "");
    const char* const words[] = {"x", "y"};
    // " or " is the final separator and "; " the one between earlier elements, so two words never
    // show the latter.
    EXPECT_EQ(join_with_separators(std::begin(words), std::end(words), " or ", "; "), "x or y");
}

struct duration_case {
    long seconds;
    bool terse;
    const char* text;
};

// 90061 is 86400 + 3600 + 60 + 1, one of each unit. Below a full day the day part is left out and
// both forms agree.
const duration_case duration_cases[] = {
    {90061, true, "1, 01:01:01"},
    {90061, false, "1day01:01:01"},
    {3 * 86400 + 5, false, "3 days00:00:05"},
    {3599, true, "00:59:59"},
    {3599, false, "00:59:59"},
    {0, false, "00:00:00"},
};

TEST(text_helpers, durations_write_days_then_two_digit_time) {
    for (const auto& c : duration_cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.terse ? " terse" : " long"));
        EXPECT_EQ(format_duration(c.seconds, c.terse), c.text);
    }
}

}  // namespace
