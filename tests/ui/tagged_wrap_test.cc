/*
 * Checks line breaking for text with colour tags, where a tag takes no room on the line and is not
 * split. The tables give a text, its widths and the expected result; the wrapping functions work
 * in place and return the number of breaks they added, while wrapped_tagged_text returns the
 * wrapped text and must agree. The last test follows such text through mpr_tagged into the message
 * history.
 */
#include "ui/tagged_wrap.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_console.h"
#include "ui/message.h"
#include "ui/message_state.h"

namespace {

struct wrap_case {
    const char* name;
    std::string text;
    int width;
    std::string wrapped;
    // Counts only the breaks that were added: a line feed already in the text is not included. A
    // break at a blank replaces the blank, while a cut inside a word inserts a line feed.
    int breaks;
};

const wrap_case wrap_cases[] = {
    {"tags take no room", "<yellow>abc def</yellow>", 5, "<yellow>abc\ndef</yellow>", 1},
    {"a long word is cut", std::string(30, 'w'), 10,
     std::string(10, 'w') + "\n" + std::string(10, 'w') + "\n" + std::string(10, 'w'), 2},
    {"the last blank before the full line", "aa bb cc dd", 8, "aa bb\ncc dd", 1},
    {"a literal < is one character", "a<<bc", 3, "a<<b\nc", 1},
    {"line feeds start again", "abc\nabcd", 4, "abc\nabcd", 0},
    {"a leading blank is not a break point", " abcdef", 4, " abc\ndef", 1},
    {"an unclosed < is printed", "a<bcd", 3, "a<b\ncd", 1},
    {"no width leaves the text", "abc", 0, "abc", 0},
};

TEST(tagged_wrap, lines_fit_the_width_without_cutting_tags) {
    for (const wrap_case& c : wrap_cases) {
        SCOPED_TRACE(c.name);
        // The wrap changes its argument, so it works on a copy and c.text stays whole for the
        // second function.
        std::string text = c.text;
        EXPECT_EQ(wrap_tagged_text(text, c.width), c.breaks);
        EXPECT_EQ(text, c.wrapped);
        EXPECT_EQ(wrapped_tagged_text(c.text, c.width), c.wrapped);
    }
}

struct between_case {
    const char* name;
    std::string text;
    // A blank is used for a break only once the line has reached this width: "abcde fg" has five
    // characters before its blank and breaks there with a soft width of 3.
    int soft;
    int hard;
    std::string wrapped;
};

const between_case between_cases[] = {
    // The blank comes with 2 on the line; the break follows the seventh character.
    {"hard limit plus one", "ab cdefghij", 3, 6, "ab cdef\nghij"},
    {"a blank past the soft width", "abcde fg", 3, 10, "abcde\nfg"},
    {"tags take no room", "<w>abcd</w> ef", 3, 10, "<w>abcd</w>\nef"},
};

TEST(tagged_wrap, soft_and_hard_widths) {
    for (const between_case& c : between_cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        EXPECT_EQ(wrap_tagged_text_between(text, c.soft, c.hard), 1);
        EXPECT_EQ(text, c.wrapped);
    }
    std::string text = "abc";
    // Negative widths add no break.
    EXPECT_EQ(wrap_tagged_text_between(text, -1, -1), 0);
}

TEST(tagged_wrap, mpr_tagged_prints_every_line_even_empty_ones) {
    const headless_console console;

    // "First paragraph" has 15 visible characters and the width is 12, so it becomes two messages.
    // The empty line is stored as a message too, which makes four.
    mpr_tagged("<h>First</h> paragraph\n\nsecond one", 12, MSGCH_PLAIN);
    ASSERT_EQ(messages.history.total(), 4);
    EXPECT_EQ(messages.history.at(0).text, "<h>First</h>");
    EXPECT_EQ(messages.history.at(1).text, "paragraph");
    EXPECT_EQ(messages.history.at(2).text, "");
    EXPECT_EQ(messages.history.at(3).text, "second one");
}

}  // namespace
