/*
 * Drives the scroller through whole sessions: a test queues its keys first, then calls show(),
 * which handles them until one closes the screen. The key filter is called before a key takes
 * effect, so it sees the screen and the top line left by the key before, and several tests use it
 * to look inside a running session. Entries count from 0 and screen rows from 1. The bottom row is
 * kept for the "-more-" prompt, so a 24 row screen shows 23 entries at a time.
 */
#include "ui/formatted_scroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_screen.h"
#include "ui/column_layout.h"

namespace {

// Two sections of 30 lines: a heading line of level 0, a line with the section's hotkey,
// then numbered lines.
void fill_help(formatted_scroller& help) {
    for (const char section : {'a', 'b'}) {
        help.add_formatted_item(formatted_text::from_markup(std::string("<w>Section ") + section + "</w>"));
        // The level is set on the entry just added, so this has to come before the next add. It is
        // what makes the entry a heading that stops paging.
        help.items.back()->level = MEL_TITLE;
        help.add_formatted_item(formatted_text::from_markup(std::string("(") + section + ") contents"), section);
        for (int i = 2; i < 30; ++i)
            help.add_text(std::string(1, section) + " line " + std::to_string(i));
    }
}

}  // namespace

TEST(scroller_text, each_line_of_a_text_is_an_entry) {
    formatted_scroller scroller(MENU_MULTI_SELECT, "one\n<red>two</red>\n");
    ASSERT_EQ(scroller.item_count(), 3);  // the final line feed gives an empty last line
    EXPECT_EQ(static_cast<formatted_text*>(scroller.items[1]->data)->plain_text(), "two");
    EXPECT_EQ(static_cast<formatted_text*>(scroller.items[2]->data)->length(), 0);
    EXPECT_EQ(scroller.highlighter, nullptr);
    // An entry added this way carries no formatted text. Code that casts data to formatted_text,
    // as above, has to allow for null.
    scroller.add_plain_item("plain", 'p');
    EXPECT_EQ(scroller.items.back()->data, nullptr);
    EXPECT_EQ(scroller.items.back()->quantity, 0);
}

// Scripted keys, each followed by the top line after the key was handled.
struct scroll_step {
    int virtual_key;       // 0: a character
    unsigned char character;
    int top_after;
};

TEST(scroller_keys, sections_stop_paging_and_hotkeys_jump_across_them) {
    menu_screen screen;
    formatted_scroller help;
    fill_help(help);
    ASSERT_EQ(help.item_count(), 60);

    // The stops follow from pages of 23 entries. Section b starts at 30, so the last top that
    // keeps its heading off the screen is 30 - 23 = 7, and the end of the list is 60 - 23 = 37. A
    // page up from 37 would reach 14, but stops at 31, just under the heading.
    const std::vector<scroll_step> steps = {
        {0, ' ', 7},         // the page ends just above section b
        {0, ' ', 7},         // and stays there
        {vk_down, 0, 7},     // a line down would bring the heading in
        {0, 'b', 30},        // the hotkey shows section b from its heading
        {vk_up, 0, 30},      // the heading on top blocks going up
        {vk_prior, 0, 30},
        {vk_end, 0, 37},     // the last page_size lines
        {vk_end, 0, 37},
        {vk_prior, 0, 31},   // up a page, never onto the heading
        {vk_home, 0, 0},
        {0, 'z', 0},         // no such hotkey
        {0, '+', 7},
        {0, '-', 1},         // up a page, stopping under section a's heading
        {0, '\r', 2},
    };
    std::vector<int> tops;
    help.key_filter_fn = [&](int key) {
        // Records the top before this key acts, so each entry shows the result of the key before
        // it.
        tops.push_back(help.first_visible);
        return key;
    };
    for (const scroll_step& s : steps) {
        if (s.virtual_key)
            screen.key(s.virtual_key);
        else
            screen.host.push_char(s.character);
    }
    // Closes the scroller, and also gives the filter the extra call that records where the last
    // step ended.
    screen.escape();
    help.show();

    // The leading 0 is the top seen by the first key, before anything moved. With 14 steps and the
    // escape, 15 entries are expected.
    std::vector<int> expected = {0};
    for (const scroll_step& s : steps)
        expected.push_back(s.top_after);
    EXPECT_EQ(tops, expected);
    EXPECT_EQ(screen.row(1), "a line 2");
}

TEST(scroller_keys, section_view_and_colours_on_the_screen) {
    menu_screen screen;
    formatted_scroller help;
    fill_help(help);
    screen.type("b");
    screen.escape();
    help.show();
    EXPECT_EQ(screen.row(1), "Section b");
    EXPECT_EQ(screen.attribute(1, 1), 15);
    EXPECT_EQ(screen.row(2), "(b) contents");
    EXPECT_EQ(screen.attribute(1, 2), 7);
    // From entry 30 the page ends at entry 52. Seven entries remain below, so the prompt is shown.
    EXPECT_EQ(screen.row(24), "-more-");
}

TEST(scroller_keys, home_redraws_and_easy_exit_closes_on_a_key_that_moves_nothing) {
    menu_screen screen;
    formatted_scroller text(MENU_EASY_EXIT, "one\ntwo\nthree");
    int draws = 0;
    text.key_filter_fn = [&](int key) {
        ++draws;
        return key;
    };
    // Home on the top line moves nothing either, yet it only redraws. The third key is thus the
    // first that may close the screen, and no escape is queued.
    screen.key(vk_home);
    screen.key(vk_home);
    screen.key(vk_end);  // a text shorter than a page: nothing moves, the screen closes
    text.show();
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(screen.host.pending_input(), 0u);
    EXPECT_EQ(text.first_visible, 0);

    formatted_scroller empty(0, "");
    ASSERT_EQ(empty.item_count(), 1);  // the empty text is one empty line
    // A scroller with no entries at all, unlike the one above with a single empty line. Its show()
    // must still return, with the key kept in last_key.
    formatted_scroller none;
    screen.type("x");
    none.show();
    EXPECT_EQ(none.last_key, 'x');
}

TEST(scroller_keys, long_lines_are_cut_at_the_last_column) {
    menu_screen screen;
    formatted_scroller text;
    std::string line = "<yellow>";
    for (int i = 0; i < 20; ++i)
        line += "abcdefghi ";
    line += "XYZ</yellow>";
    text.add_text(line);
    screen.escape();
    text.show();
    const std::string shown = screen.row(1);
    EXPECT_EQ(shown.size(), 79u);  // the cut falls on a blank in column 80
    EXPECT_EQ(shown.substr(70), "abcdefghi");
    EXPECT_EQ(screen.row(2), "");
    // The attribute shows that column 80 was drawn in yellow although its blank is missing from
    // the row's text. The empty row 2 shows that the rest of the 203 characters did not wrap.
    EXPECT_EQ(screen.attribute(80, 1), 14);
}

TEST(scroller_columns, a_column_layout_feeds_a_scroller) {
    menu_screen screen;
    column_layout layout(2, 40);
    layout.add_formatted(0, "<w>Left</w>\nsecond left", false);
    layout.add_formatted(1, "Right", false);
    formatted_scroller text;
    for (const formatted_text& line : layout.formatted_lines())
        text.add_formatted_item(line);
    screen.escape();
    text.show();
    // The second column starts at column 40: 4 letters and 35 blanks come before it. It has no
    // second line, so row 2 holds the left text alone.
    EXPECT_EQ(screen.row(1), "Left" + std::string(35, ' ') + "Right");
    EXPECT_EQ(screen.attribute(1, 1), 15);
    EXPECT_EQ(screen.row(2), "second left");
}

struct scroller_screen_case {
    int columns;
    int rows;
};

const scroller_screen_case scroller_screens[] = {{80, 24}, {132, 50}};

TEST(scroller_fit, paging_a_long_text_shows_every_line_once_within_the_screen) {
    for (const scroller_screen_case& size : scroller_screens) {
        SCOPED_TRACE(testing::Message() << size.columns << "x" << size.rows);
        menu_screen screen(size.columns, size.rows);
        formatted_scroller text;
        const int count = 130;
        // A tail of 300 digits is wider than either screen, so each line is cut at the right edge,
        // and always on a digit rather than on a blank.
        const auto digits = [] {
            std::string tail;
            while (tail.size() < 300)
                tail += "0123456789";
            return tail;
        }();
        for (int i = 0; i < count; ++i)
            text.add_text("<yellow>line " + std::to_string(i) + "</yellow> " + digits);

        const std::size_t columns = static_cast<std::size_t>(size.columns);
        std::vector<int> seen(count, 0);
        std::vector<std::string> bottom_rows;
        // Called once for each page while that page is still on the screen, which makes it the
        // place to compare all rows with the expected lines.
        text.key_filter_fn = [&](int key) {
            for (int y = 1; y < size.rows; ++y) {
                const int line = text.first_visible + y - 1;
                if (line >= count) {
                    EXPECT_EQ(screen.row(y), "") << y;
                    continue;
                }
                ++seen[static_cast<std::size_t>(line)];
                EXPECT_EQ(screen.row(y), ("line " + std::to_string(line) + " " + digits).substr(0, columns)) << y;
            }
            bottom_rows.push_back(screen.row(size.rows));
            return key;
        };
        const int page = size.rows - 1;
        const int pages = (count + page - 1) / page;
        screen.type(std::string(static_cast<std::size_t>(pages - 1), ' '));
        screen.escape();
        text.show();

        // A 0 here would be a line that paging skipped, and a 2 a line shown on two pages.
        EXPECT_EQ(seen, std::vector<int>(count, 1));
        std::vector<std::string> expected_bottom(static_cast<std::size_t>(pages - 1), "-more-");
        expected_bottom.push_back("");
        EXPECT_EQ(bottom_rows, expected_bottom);
    }
}
