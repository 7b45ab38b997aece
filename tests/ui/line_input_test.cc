/*
 * Scripts keys into a headless console, runs the line editor on them, and checks the return value,
 * the buffer, the cursor and the screen rows. A read runs to its end in one call, so its keys are
 * queued before it starts. The return value is 0 for an accepted line, 27 for an abandoned one, or
 * the key at which a filter ended the read. Single edits sit in a table that one test walks;
 * wrapping, history and filters have tests of their own.
 */
#include "ui/line_input.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_console.h"
#include "platform/headless_host.h"
#include "ui/console/console.h"
#include "ui/keymap.h"

namespace {

constexpr unsigned char ctrl_a = 1, ctrl_e = 5, ctrl_g = 7, backspace = 8, tab = 9, ctrl_k = 11,
                        enter = 13, ctrl_u = 21, ctrl_w = 23, escape = 27;

class line_editor : public testing::Test, protected headless_console {
protected:
    line_editor() : headless_console(80, 24, headless_console::library) {}
    char buffer[64] = {};

    void type(const std::string& text) { host.push_text(text); }
    void press(unsigned char c) { host.push_char(c); }
    void press_key(int virtual_key) { host.push_key(virtual_key); }

    // The screen row (1-based) from column 1 to the given width.
    std::string screen(int row, int width = 20) const { return host.row_text(row - 1).substr(0, width); }
};

// s must not be longer than width: the subtraction is unsigned, so a longer s would ask for a huge
// number of blanks instead of none.
std::string padded(const std::string& s, int width = 20) { return s + std::string(width - s.size(), ' '); }

}  // namespace

TEST_F(line_editor, keeps_at_most_size_minus_one_characters) {
    console_goto(1, 2);
    type("abcdefghij");
    press(enter);
    // Ten bytes hold nine characters and the terminator, so 'j' is refused, yet the editor keeps
    // reading until Enter.
    EXPECT_EQ(read_line_with_history(buffer, 10, 80, nullptr, nullptr), 0);
    EXPECT_STREQ(buffer, "abcdefghi");
    EXPECT_EQ(screen(2), padded("abcdefghi"));
}

TEST_F(line_editor, ctrl_w_deletes_the_word_and_the_blanks_after_it) {
    console_goto(1, 1);
    type("word  second  ");
    press(ctrl_w);
    press(enter);
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, nullptr, nullptr), 0);
    EXPECT_STREQ(buffer, "word  ");
    EXPECT_EQ(screen(1), padded("word"));
    // The two blanks after "word" look the same as empty screen cells, so the cursor proves them:
    // six characters from column 1 leave it at 7.
    EXPECT_EQ(console_cursor_x(), 7);
}

struct edit_case {
    const char* name;
    void (*script)(headless_host&);
    const char* result;
    int cursor_column;  // 1-based, after the edit and before Enter
};

const edit_case edit_cases[] = {
    {"insert in the middle",
     [](headless_host& h) { h.push_text("ac"); h.push_key(vk_left); h.push_text("b"); }, "abc", 3},
    {"backspace at the start does nothing",
     [](headless_host& h) { h.push_text("ab"); h.push_char(ctrl_a); h.push_char(backspace); }, "ab", 1},
    {"backspace", [](headless_host& h) { h.push_text("abc"); h.push_char(backspace); }, "ab", 3},
    {"delete under the cursor",
     [](headless_host& h) { h.push_text("abc"); h.push_key(vk_home); h.push_key(vk_delete); }, "bc", 1},
    {"ctrl-k cuts to the end",
     [](headless_host& h) {
         h.push_text("abcd"); h.push_key(vk_left); h.push_key(vk_left); h.push_char(ctrl_k);
     }, "ab", 3},
    {"ctrl-u cuts to the start",
     [](headless_host& h) { h.push_text("abcd"); h.push_key(vk_left); h.push_char(ctrl_u); }, "d", 1},
    {"ctrl-e and end go to the end",
     [](headless_host& h) {
         // The letters prove the moves: had Ctrl-E left the cursor at the start, 'c' would land in
         // front and give "cab".
         h.push_text("ab"); h.push_char(ctrl_a); h.push_char(ctrl_e); h.push_text("c");
         h.push_key(vk_home); h.push_key(vk_end); h.push_text("d");
     }, "abcd", 5},
    {"right stops at the end, left at the start",
     [](headless_host& h) {
         h.push_text("a"); h.push_key(vk_right); h.push_key(vk_left); h.push_key(vk_left);
         h.push_text("z");
     }, "za", 2},
    {"keys that are not printable are ignored",
     [](headless_host& h) { h.push_text("a"); h.push_char(10); h.push_key(vk_insert); h.push_key(vk_f1); },
     "a", 2},
};

TEST_F(line_editor, editing_keys) {
    for (const auto& c : edit_cases) {
        SCOPED_TRACE(c.name);
        // The cases share one screen and one buffer. The buffer still holds the previous result,
        // so each later case also shows that read_line_with_history starts with an empty line.
        console_clear();
        console_goto(1, 1);
        c.script(host);
        // Escape ends the edit so the cursor can be read where the edit left it.
        press(escape);
        // Abandoning returns 27 but leaves the edited text in the buffer, which the checks below
        // depend on.
        EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, nullptr, nullptr), 27);
        EXPECT_EQ(console_cursor_x(), c.cursor_column);
        EXPECT_STREQ(buffer, c.result);
        EXPECT_EQ(screen(1), padded(c.result));
    }
}

TEST_F(line_editor, escape_and_ctrl_g_abandon) {
    type("x");
    press(ctrl_g);
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, nullptr, nullptr), 27);
}

TEST_F(line_editor, text_wraps_at_the_wrap_width) {
    console_goto(5, 3);
    type("abcdefghijkl");
    press(enter);
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 10, nullptr, nullptr), 0);
    // Starting in column 5 with wrap width 10 leaves columns 5 to 10, six characters, on the first
    // row; the rest goes on from column 1 of the next.
    EXPECT_EQ(screen(3, 12), "    abcdef  ");
    EXPECT_EQ(screen(4, 8), "ghijkl  ");

    // With the cursor at the end: column (4 + 12) mod 10 + 1, one row down.
    type("m");
    press(escape);
    line_reader reader(buffer, sizeof buffer, 10);
    console_goto(5, 3);
    // With false, the twelve characters left in the buffer stay as the start of the line, and 'm'
    // is added behind them.
    EXPECT_EQ(reader.read_line(false), 27);
    EXPECT_STREQ(buffer, "abcdefghijklm");
    EXPECT_EQ(screen(4, 8), "ghijklm ");
}

TEST_F(line_editor, existing_text_is_kept_and_shown_without_clear) {
    std::snprintf(buffer, sizeof buffer, "%s", "old");
    console_goto(1, 1);
    type("!");
    press(enter);
    line_reader reader(buffer, sizeof buffer, 80);
    EXPECT_EQ(reader.read_line(false), 0);
    EXPECT_STREQ(buffer, "old!");
    EXPECT_EQ(screen(1), padded("old!"));
}

TEST_F(line_editor, up_and_down_walk_the_history) {
    input_history history(10);
    for (const char* entry : {"A", "B", "C"})
        history.add(entry);

    press_key(vk_up);
    press_key(vk_up);
    press(enter);
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, &history, nullptr), 0);
    EXPECT_STREQ(buffer, "B");
    ASSERT_EQ(history.size(), 3u);
    // The history was A, B, C. Accepting the recalled B moves it to the newest place, giving A, C,
    // B rather than a fourth entry.
    EXPECT_EQ(history[2], "B");

    // A longer entry replaced by a shorter one leaves no old characters on the screen.
    history.add("longer");
    console_goto(1, 5);
    press_key(vk_up);
    press_key(vk_down);
    press(escape);
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, &history, nullptr), 27);
    // The history is now A, C, B, longer: Up shows "longer", and Down goes from the newest round
    // to the oldest, A.
    EXPECT_STREQ(buffer, "A");
    EXPECT_EQ(screen(5), padded("A"));

    // A recalled entry is cut to the buffer.
    press_key(vk_up);
    press(enter);
    char small[4];
    EXPECT_EQ(read_line_with_history(small, sizeof small, 80, &history, nullptr), 0);
    // Four bytes hold three characters. That Up found "longer" again also shows that abandoning
    // "A" did not move it to the newest place.
    EXPECT_STREQ(small, "lon");

    // An empty line is not remembered.
    const std::size_t before = history.size();
    press(enter);
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, &history, nullptr), 0);
    EXPECT_EQ(history.size(), before);
}

TEST(input_history_order, previous_next_and_add) {
    input_history history(3);
    EXPECT_EQ(history.previous(), nullptr);
    EXPECT_EQ(history.next(), nullptr);
    for (const char* entry : {"A", "B", "C"})
        history.add(entry);

    std::string walk;
    for (int i = 0; i < 4; ++i)
        walk += *history.previous();
    // The position starts behind the newest entry; after the oldest, previous() wraps to the
    // newest, so C comes twice.
    EXPECT_EQ(walk, "CBAC");

    history.go_to_end();
    walk.clear();
    for (int i = 0; i < 4; ++i)
        walk += *history.next();
    // From the end next() wraps at once, so the oldest entry comes first.
    EXPECT_EQ(walk, "ABCA");

    history.add("B");
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0] + history[1] + history[2], "ACB");
    // Full: the oldest goes.
    history.add("D");
    EXPECT_EQ(history[0] + history[1] + history[2], "CBD");

    input_history tiny(0);
    tiny.add("x");
    tiny.add("y");
    // A limit of 0 still leaves room for two entries.
    EXPECT_EQ(tiny.size(), 2u);
}

TEST_F(line_editor, key_filter_accepts_ends_or_changes_keys) {
    input_history history(5);
    // The filter's result steers the read: 0 accepts the line as Enter does, history included; -1
    // ends it and returns the key; 1 hands the key to the editor.
    const line_key_filter accept_on_tab = [](int& key) { return key == tab ? 0 : 1; };
    type("ab");
    press(tab);
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, &history, accept_on_tab), 0);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(history.size(), 1u);

    const line_key_filter end_on_dollar = [](int& key) {
        if (key == '$')
            return -1;
        if (key == 'p') {
            // The key comes by reference, so the changed value '-' is what the read returns.
            key = '-';
            return -1;
        }
        return 1;
    };
    type("cd$");
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, &history, end_on_dollar), '$');
    EXPECT_STREQ(buffer, "cd");
    type("p");
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, nullptr, end_on_dollar), '-');
    EXPECT_EQ(history.size(), 1u);
}

TEST_F(line_editor, macro_keys_feed_the_editor) {
    push_pending_key('h');
    push_pending_key('i');
    push_pending_key(enter);
    EXPECT_EQ(read_line_with_history(buffer, sizeof buffer, 80, nullptr, nullptr), 0);
    EXPECT_STREQ(buffer, "hi");
    EXPECT_EQ(host.pending_input(), 0u);
}

TEST_F(line_editor, a_buffer_of_no_bytes_reads_nothing) {
    type("a");
    EXPECT_EQ(read_line_with_history(nullptr, 0, 80, nullptr, nullptr), 0);
    // With no room even for a terminator the read returns before taking a key, so 'a' is still
    // queued.
    EXPECT_EQ(host.pending_input(), 1u);
}

TEST_F(line_editor, write_wrapped_results) {
    console_goto(8, 1);
    // From column 8, "abc" fills columns 8 to 10 and "def" wraps to the next row; the result
    // counts all six characters.
    EXPECT_EQ(write_wrapped(10, "%s", "abcdef"), 6);
    EXPECT_EQ(screen(1, 10), "       abc");
    EXPECT_EQ(screen(2, 4), "def ");
    console_goto(11, 3);
    EXPECT_EQ(write_wrapped(10, "%s", "x"), 0);
    // A text of 1000 characters is refused as a whole with -1; row 3 staying blank shows that no
    // part of it was written.
    EXPECT_EQ(write_wrapped(10, "%s", std::string(1000, 'y').c_str()), -1);
    EXPECT_EQ(screen(3, 12), padded("", 12));
}
