/*
 * Feeds the same texts through the string reader and the file reader and expects identical lines
 * from both. The helpers drain a reader through the shared InitLineInput interface, asking eof()
 * before each get_line(). Further tests cover reading past the end, the line numbers used in
 * complaints, and a stream whose reads fail.
 */
#include "options/line_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// An empty source must report its end before the first read, otherwise this would collect one
// empty line from it.
std::vector<std::string> read_all(InitLineInput& input) {
    std::vector<std::string> lines;
    while (!input.eof())
        lines.push_back(input.get_line());
    return lines;
}

std::vector<std::string> file_lines(const std::string& text) {
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    if (!f)
        return {};
    std::fwrite(text.data(), 1, text.size(), f);
    // Going back to the start is also what C requires between writing to a stream and reading from
    // it.
    std::rewind(f);
    FileLineInput input(f);
    std::vector<std::string> lines = read_all(input);
    // The stream is closed here, not by the reader, which only borrows it.
    std::fclose(f);
    return lines;
}

std::vector<std::string> string_lines(const std::string& text) {
    StringLineInput input(text);
    return read_all(input);
}

struct lines_case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// Must stay above the table, which copies it: globals in one file are initialised in the order of
// their definition.
const std::string long_line(300, 'x');

const std::vector<lines_case> lines_cases = {
    {"empty", "", {}},
    {"one line", "a", {"a"}},
    {"final break adds no line", "a\n", {"a"}},
    {"empty line kept", "a\n\nb", {"a", "", "b"}},
    {"lone break", "\n", {""}},
    {"blanks and carriage returns kept", "  key = v \r\n#x\r\n", {"  key = v \r", "#x\r"}},
    {"long line stays whole", long_line + "\nnext\n", {long_line, "next"}},
    {"long line without break", std::string(70000, 'y'), {std::string(70000, 'y')}},
};

}  // namespace

TEST(line_input, file_and_string_give_the_same_lines) {
    for (const lines_case& c : lines_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(string_lines(c.text), c.lines);
        EXPECT_EQ(file_lines(c.text), c.lines);
    }
}

TEST(line_input, exhausted_sources_give_empty_lines) {
    const std::string text = "only";
    StringLineInput s(text);
    EXPECT_EQ(s.get_line(), "only");
    EXPECT_TRUE(s.eof());
    EXPECT_EQ(s.get_line(), "");

    // A null stream counts as a source that is already used up.
    FileLineInput none(nullptr);
    EXPECT_TRUE(none.eof());
    EXPECT_EQ(none.get_line(), "");
}

TEST(line_input, lines_are_counted_for_complaints) {
    const std::string text = "a\n\nb\n";
    StringLineInput named(text, "init.txt");
    EXPECT_EQ(named.line_number(), 0);
    read_all(named);
    // The end gives no line and counts none.
    EXPECT_EQ(named.get_line(), "");
    // The empty line between a and b counts, so the total is 3.
    EXPECT_EQ(named.line_number(), 3);
    EXPECT_EQ(named.complaint("bad"), "init.txt:3: bad");

    StringLineInput unnamed(text);
    unnamed.get_line();
    EXPECT_EQ(unnamed.complaint("bad"), "line 1: bad");

    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("x\ny", f);
    std::rewind(f);
    FileLineInput file(f, "rc");
    read_all(file);
    EXPECT_EQ(file.complaint("bad"), "rc:2: bad");
    std::fclose(f);
}

TEST(line_input, unreadable_stream_ends_the_input) {
    // A stream opened for writing only fails every read; the reader must not loop on it.
    std::FILE* f = std::fopen("/dev/null", "w");
    ASSERT_NE(f, nullptr);
    FileLineInput input(f);
    int lines = 0;
    // The limit of ten turns a reader that never notices the failure into a failed test instead of
    // a hang.
    while (!input.eof() && lines < 10) {
        input.get_line();
        ++lines;
    }
    EXPECT_TRUE(input.eof());
    // One empty line is allowed, since a reader may learn of the failure only by trying to read.
    EXPECT_LE(lines, 1);
    std::fclose(f);
}
