/*
 * Drives show_old_messages with scripted keys and checks what it leaves on the headless console. A
 * test fills messages.history, queues its keys, lets the screen run until they are used up, then
 * compares the entry rows and the footer. The fixture is itself the console, so each test starts
 * on a new one. Rows count from 0: the entries come first, then a rule, then the footer, which a
 * full page pushes down to row 23.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/headless_console.h"
#include "options/option_values.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/message_state.h"

namespace {

// The screen of old messages on an 80 by 24 headless console: pages of 22 entries.
class old_messages : public testing::Test, protected headless_console {
protected:
    void store(int count) {
        for (int i = 1; i <= count; ++i)
            messages.history.store(MSGCH_PLAIN, 0, "m" + std::to_string(i));
    }
    std::string row(int y) const {
        std::string text = host.row_text(y);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    std::string footer() const { return row(23); }
    // Types the keys, then lets the empty script end the screen where it stands.
    void show_after(const std::string& keys) {
        host.push_text(keys);
        // The throw also shows that the screen was still waiting for a key after the last one
        // given.
        EXPECT_THROW(show_old_messages(), headless_input_exhausted);
    }
};

std::string footer_text(int first, int last, int total) {
    return "<< Lines " + std::to_string(first) + "-" + std::to_string(last) + " of " + std::to_string(total) +
           " (Up: k<-8, Down: j>+2) >>";
}

TEST_F(old_messages, a_short_history_fits_on_one_page) {
    store(5);
    show_after("");
    EXPECT_EQ(row(0), "m1");
    EXPECT_EQ(row(4), "m5");
    EXPECT_EQ(row(5), std::string(79, '-'));
    EXPECT_EQ(row(6), footer_text(1, 5, 5));
}

TEST_F(old_messages, paging_keys_redraw_a_short_history_and_other_keys_end_it) {
    store(5);
    // Four keys keep the screen open and q makes it return normally; no pending input means none
    // of the four ended it early.
    host.push_text("kj<>q");
    show_old_messages();
    EXPECT_EQ(host.pending_input(), 0u);
    EXPECT_EQ(row(6), footer_text(1, 5, 5));
}

TEST_F(old_messages, an_empty_history_counts_no_lines) {
    show_after("");
    EXPECT_EQ(row(1), footer_text(0, 0, 0));
}

TEST_F(old_messages, a_wrapped_ring_pages_through_all_1000) {
    store(1001);
    show_after("");
    // Storing m1001 pushed out m1, so entry n holds m(n+1): the last page starts at entry 979,
    // which is m980.
    EXPECT_EQ(row(0), "m980");
    EXPECT_EQ(row(21), "m1001");
    EXPECT_EQ(footer(), footer_text(979, 1000, 1000));

    show_after("k");
    EXPECT_EQ(row(0), "m958");
    EXPECT_EQ(footer(), footer_text(957, 978, 1000));

    // Up stops at the oldest entry; down stops with the newest on the last line.
    show_after(std::string(60, 'k'));
    EXPECT_EQ(row(0), "m2");
    EXPECT_EQ(footer(), footer_text(1, 22, 1000));
    // From entry 1, two pages of 22 lead to entry 45, which is m46.
    show_after(std::string(60, 'k') + "jj");
    EXPECT_EQ(row(0), "m46");
    show_after(std::string(60, '+'));
    EXPECT_EQ(row(0), "m980");
    EXPECT_EQ(footer(), footer_text(979, 1000, 1000));
}

TEST_F(old_messages, an_unwrapped_ring_stops_at_its_first_entry) {
    store(50);
    show_after("");
    EXPECT_EQ(row(0), "m29");
    EXPECT_EQ(footer(), footer_text(29, 50, 50));
    // The first entry shown goes from 29 to 7, then to 1, since a full page more would pass the
    // start.
    show_after("88");
    EXPECT_EQ(row(0), "m1");
    EXPECT_EQ(footer(), footer_text(1, 22, 50));
    show_after("8822");
    EXPECT_EQ(row(0), "m29");
}

TEST_F(old_messages, tutorial_tags_are_applied_and_muted_channels_left_out) {
    messages.history.store(MSGCH_TUTORIAL, 0, "Press <w>o</w> to explore.");
    messages.history.store(MSGCH_PLAIN, 0, "plain <w>text</w>");
    messages.history.store(MSGCH_FOOD, 0, "You are hungry.");
    messages.history.store(MSGCH_DANGER, 0, "last");
    current_options.channels[MSGCH_FOOD] = MSGCOL_MUTED;
    show_after("");
    EXPECT_EQ(row(0), "Press o to explore.");
    EXPECT_EQ(host.cell(6, 0).attribute, 15);
    EXPECT_EQ(row(1), "plain <w>text</w>");
    EXPECT_EQ(row(2), "last");
    EXPECT_EQ(host.cell(0, 2).attribute, 4);
    // The muted entry takes no row but still counts: three lines are drawn and the footer says 4.
    EXPECT_EQ(row(4), footer_text(1, 4, 4));
}

}  // namespace
