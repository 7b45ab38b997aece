/*
 * Prints description text on a headless console and compares the screen's rows with the expected
 * ones, then checks how a number is appended to a string. Each layout case takes the same steps:
 * clear, home the cursor, print, flush, read the rows back. The cursor's final row tells how many
 * rows the text took, so nothing may move it between printing and reading.
 */
#include "describe/description_printer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "ui/console/console.h"

namespace {

class description_printer : public testing::Test, public headless_console {
protected:
    // The rows the text takes on a cleared 80-column screen, trailing blanks dropped.
    std::vector<std::string> printed(const std::string& text) {
        console_clear();
        console_goto(1, 1);
        print_description(text);
        console_flush();
        std::vector<std::string> rows;
        // The cursor counts rows from 1 and row_text from 0, so this bound takes in the cursor's
        // own row: an empty text still yields one empty row.
        for (int y = 0; y < console_cursor_y(); ++y) {
            std::string row = host.row_text(y);
            // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
            // erased.
            row.erase(row.find_last_not_of(' ') + 1);
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(description_printer, marks_newlines_wrapping_and_cutting) {
    const std::string width_line(79, 'w');
    const std::string long_word(100, 'x');
    const std::string wrapped = std::string(75, 'a') + " bbbb";  // 80 characters
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"a paragraph", "one$$two", {"one", "", "two"}},
        {"a line", "one$two", {"one", "two"}},
        {"a newline", "one\ntwo", {"one", "two"}},
        {"a mark at the end", "end$", {"end"}},
        {"nothing", "", {""}},
        {"exactly the width", width_line, {width_line}},
        {"one more wraps at the blank", wrapped, {std::string(75, 'a'), "bbbb"}},
        {"a long word is cut", long_word, {std::string(79, 'x'), std::string(21, 'x')}},
        {"formats stay literal", "100%d %s %n", {"100%d %s %n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed(c.text), c.rows);
    }
}

// Zero gets a plus when one is asked for; a negative value brings its own sign, plussed or not.
TEST(append_value, signs_and_plus) {
    const struct {
        int value;
        bool plussed;
        const char* text;
    } rows[] = {{3, true, "x+3"}, {0, true, "x+0"}, {-2, true, "x-2"}, {3, false, "x3"}, {-7, false, "x-7"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string text = "x";
        append_value(text, row.value, row.plussed);
        EXPECT_EQ(text, row.text);
    }
}

}  // namespace
