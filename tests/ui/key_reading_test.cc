/*
 * Checks how single keys and whole lines are read below the level of commands: direction keys,
 * keys behind a 0 prefix, raw keys and the console's line input. Input comes from two places, the
 * pending queue and the headless console, and the tests choose between them to show which reader
 * consults which. The key maps are global, so they are cleared around each test.
 */
#include "ui/key_reading.h"

#include <gtest/gtest.h>

#include <cstring>

#include "../support/headless_console.h"
#include "ui/console/console.h"
#include "ui/keymap.h"

namespace {

class key_reading : public testing::Test, protected headless_console {
protected:
    key_reading() : headless_console(80, 24, headless_console::library) {}
    void SetUp() override {
        for (auto& map : key_maps)
            map.clear();
    }
    void TearDown() override {
        for (auto& map : key_maps)
            map.clear();
    }
};

struct direction_case {
    int key;
    int second;  // read after a 0 prefix
    int result;
};

// Digits become capital run letters, while keypad codes after a 0 become lower-case step letters:
// '8' gives 'K', but 0 then 'H' gives 'k'.
const direction_case direction_cases[] = {
    {'7', 0, 'Y'}, {'1', 0, 'B'}, {'2', 0, 'J'}, {'3', 0, 'N'}, {'4', 0, 'H'},
    {'6', 0, 'L'}, {'8', 0, 'K'}, {'9', 0, 'U'}, {'5', 0, '5'}, {'a', 0, 'a'},
    {0, 'O', 'b'}, {0, 'P', 'j'}, {0, 'Q', 'n'}, {0, 'K', 'h'}, {0, 'S', '.'},
    {0, 'M', 'l'}, {0, 'G', 'y'}, {0, 'H', 'k'}, {0, 'I', 'u'},
    {0, 117, 2}, {0, 145, 10}, {0, 118, 14}, {0, 115, 8}, {0, 76, -18},
    {0, 116, 12}, {0, 119, 25}, {0, 141, 11}, {0, 132, 21},
    // After the prefix the digits still become run letters; other keys stay.
    {0, '8', 'K'}, {0, 'z', 'z'},
};

}  // namespace

TEST_F(key_reading, direction_keys) {
    for (const auto& c : direction_cases) {
        SCOPED_TRACE(testing::Message() << c.key << " then " << c.second);
        // The second key is queued only for prefix rows. The empty queue afterwards shows that it
        // was taken.
        if (c.key == 0)
            push_pending_key(c.second);
        EXPECT_EQ(translate_direction_key(c.key, keymap_targeting), c.result);
        EXPECT_TRUE(pending_keys.empty());
    }
}

TEST_F(key_reading, the_key_after_a_prefix_goes_through_the_context_map) {
    set_key_binding(key_maps[keymap_targeting], keyseq{'x'}, keyseq{'O'});
    // Typed, not queued, since pending keys bypass the maps: x becomes 'O', which reads as 'b'.
    host.push_text("x");
    EXPECT_EQ(translate_direction_key(0, keymap_targeting), 'b');
}

TEST_F(key_reading, skip_prefix_keeps_the_low_byte) {
    push_pending_key(0x141);
    EXPECT_EQ(read_key_skip_prefix(), 0x41);
    // The low byte of 0x100 is 0, a prefix again, so the next key is read.
    push_pending_key(0x100);
    push_pending_key('z');
    EXPECT_EQ(read_key_skip_prefix(), 'z');
}

TEST_F(key_reading, raw_key_skips_maps_and_pending_keys) {
    set_key_binding(key_maps[keymap_default], keyseq{'a'}, keyseq{'b'});
    push_pending_key('q');
    host.push_key(vk_up);
    EXPECT_EQ(get_raw_key(), 130);
    host.push_text("a");
    EXPECT_EQ(get_raw_key(), 'a');
    EXPECT_EQ(pending_keys.size(), 1u);
}

TEST_F(key_reading, console_line_loses_trailing_white_space) {
    char buffer[16];
    host.push_line("hello   ");
    read_line_console(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "hello");

    host.push_line("a much longer line than fits");
    // Six bytes hold five characters and the terminator.
    read_line_console(buffer, 6);
    EXPECT_STREQ(buffer, "a muc");

    host.push_line("  ");
    read_line_console(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}
