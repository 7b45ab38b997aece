/*
 * Stores numbered messages in a message_history and checks the ring's write position, its count
 * and the text it dumps. Most tests get their history from filled, where m1 lands in entry 0 and
 * m1001 lands there again. numbered_lines builds the text that dump_text should give for an
 * unbroken run of those messages.
 */
#include "ui/message_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/message_channel.h"

namespace {

// The history is large; keep it off the stack.
std::unique_ptr<message_history> filled(int count, int first = 1) {
    auto history = std::make_unique<message_history>();
    for (int i = 0; i < count; ++i)
        history->store(MSGCH_PLAIN, 0, "m" + std::to_string(first + i));
    return history;
}

// The extra newline stands for the blank line that ends a non-empty dump. An empty range would
// still give one newline, so dumps of 0 and -3 entries are compared with an empty string instead.
std::string numbered_lines(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i)
        text += "m" + std::to_string(i) + "\n";
    return text + "\n";
}

TEST(message_history, the_1001st_message_overwrites_the_first) {
    auto history = filled(1000);
    EXPECT_TRUE(history->wrapped());
    EXPECT_EQ(history->next_index(), 0);
    history->store(MSGCH_PLAIN, 0, "m1001");
    EXPECT_EQ(history->at(0).text, "m1001");
    EXPECT_EQ(history->next_index(), 1);
    EXPECT_EQ(history->total(), 1000);
}

// Before and after the ring wraps: every entry is empty again and counting starts anew.
TEST(message_history, a_clear_empties_every_entry) {
    for (const int count : {3, 1000, 1500}) {
        SCOPED_TRACE(count);
        auto history = filled(count);
        history->clear();
        EXPECT_FALSE(history->wrapped());
        EXPECT_EQ(history->total(), 0);
        for (int i = 0; i < message_history_size; ++i)
            ASSERT_TRUE(history->at(i).text.empty()) << "entry " << i;
        // After 1500 messages the write position is 500, so finding this text in entry 0 shows
        // that the clear moved the position back too.
        history->store(MSGCH_PLAIN, 0, "again");
        EXPECT_EQ(history->at(0).text, "again");
        EXPECT_EQ(history->total(), 1);
    }
}

TEST(message_history, an_unwrapped_ring_counts_what_was_stored) {
    auto history = filled(999);
    EXPECT_FALSE(history->wrapped());
    EXPECT_EQ(history->total(), 999);
}

// The wrap has to follow from the write position passing the last entry, since an empty text there
// looks the same as an unused entry.
TEST(message_history, an_empty_message_at_the_last_slot_still_wraps_the_ring) {
    auto history = filled(999);
    history->store(MSGCH_PLAIN, 0, "");
    EXPECT_TRUE(history->wrapped());
    EXPECT_EQ(history->total(), 1000);
}

TEST(message_history, dump_lists_the_last_n_oldest_first) {
    auto history = filled(1005);
    // m1001 to m1005 overwrote entries 0 to 4, which leaves m6 in entry 5 as the oldest.
    EXPECT_EQ(history->dump_text(1000), numbered_lines(6, 1005));
    // The last seven run across the wrap from 999 to 0.
    EXPECT_EQ(history->dump_text(7), numbered_lines(999, 1005));
    EXPECT_EQ(history->dump_text(0), "");
    EXPECT_EQ(history->dump_text(-3), "");
    EXPECT_EQ(history->dump_text(5000), numbered_lines(6, 1005));
}

TEST(message_history, dump_skips_empty_texts_and_unlisted_channels) {
    message_history history;
    EXPECT_EQ(history.dump_text(7), "");
    history.store(MSGCH_PLAIN, 0, "kept");
    history.store(MSGCH_EQUIPMENT, 0, "equipment");
    history.store(MSGCH_DIAGNOSTICS, 0, "diagnostic");
    history.store(MSGCH_TUTORIAL, 0, "tutorial");
    history.store(MSGCH_PLAIN, 0, "");
    history.store(MSGCH_WARN, 0, "warning");
    EXPECT_EQ(history.dump_text(7), "kept\nwarning\n\n");
    // Only the last n entries are looked at, skipped ones included.
    EXPECT_EQ(history.dump_text(2), "warning\n\n");
}

}  // namespace
