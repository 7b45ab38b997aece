/*
 * Writes values through a tag_cursor, checks the resulting bytes or their number, and reads them
 * back through a second cursor. The bytes carry no type marks, so reads must follow the order of
 * the writes. The last test gives readers truncated or malformed data and a writer too little
 * room, and expects save_format_error.
 */
#include "save/tag_cursor.h"

#include <gtest/gtest.h>

#include "../support/save_bytes.h"

TEST(tag_cursor, numbers_are_big_endian_and_read_back_signed) {
    const save_bytes bytes = written_bytes([](tag_cursor& c) {
        marshall_byte(c, 200);
        marshall_short(c, 40000);
        marshall_long(c, -2);
        marshall_coord(c, coord_def(3, -1));
    });
    EXPECT_EQ(bytes, (save_bytes{0xC8, 0x9C, 0x40, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x03, 0xFF, 0xFF}));

    tag_cursor c = reading_cursor(bytes);
    // The top bit is a sign on reading: 200 - 256 = -56, and below 40000 - 65536 = -25536.
    EXPECT_EQ(unmarshall_byte(c), -56);
    EXPECT_EQ(unmarshall_short(c), -25536);
    EXPECT_EQ(unmarshall_long(c), -2);
    EXPECT_EQ(unmarshall_coord(c), coord_def(3, -1));
    EXPECT_EQ(c.position, c.end);
}

TEST(tag_cursor, strings_keep_one_byte_less_than_the_reader_limit) {
    const std::string name = "abcdefghijklmnopqrst";  // 20 characters
    const save_bytes bytes = written_bytes([&](tag_cursor& c) {
        marshall_string(c, name, 20);
        marshall_string(c, "cut here", 3);
        marshall_short(c, 7);
    });
    EXPECT_EQ(bytes.size(), 2u + 20u + 2u + 3u + 2u);

    tag_cursor c = reading_cursor(bytes);
    // All 20 characters are stored; the limit drops the last but the cursor still passes it.
    EXPECT_EQ(unmarshall_string(c, 20), name.substr(0, 19));
    EXPECT_EQ(unmarshall_string(c, 0), "");  // reads nothing
    EXPECT_EQ(unmarshall_string(c, 100), "cut");
    EXPECT_EQ(unmarshall_short(c), 7);
}

TEST(tag_cursor, reads_past_the_chunk_and_bad_lengths_fail_clearly) {
    tag_cursor c = reading_cursor({0x00});
    EXPECT_THROW(unmarshall_short(c), save_format_error);

    c = reading_cursor({0x00, 0x05, 'a', 'b'});
    try {
        unmarshall_string(c, 10);
        FAIL() << "a string past the chunk was read";
    } catch (const save_format_error& e) {
        EXPECT_STREQ(e.what(), "save data ends inside a string");
    }

    c = reading_cursor({0xFF, 0xFE});
    EXPECT_THROW(unmarshall_string(c, 10), save_format_error);

    tag_cursor w;
    // 40000 is more than a signed two-byte length can hold (32767).
    EXPECT_THROW(marshall_string(w, std::string(40000, 'x')), save_format_error);
    w.position = save_buffer_size - 1;
    EXPECT_THROW(marshall_short(w, 1), save_format_error);
}
