/*
 * Round trips numbers and strings through the two save encoders, one over a byte buffer with a
 * cursor and one over a stdio file. Numbers are big-endian and come back signed, and strings carry
 * a length in front. Lengths that are negative, too large or cut off must raise save_format_error
 * instead of reading or writing out of bounds. The last test feeds random bytes to the file
 * readers and accepts that exception as a good result.
 */
#include "save/marshall_primitives.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> bytes_of(std::initializer_list<int> values) {
    std::vector<unsigned char> bytes;
    for (int v : values)
        bytes.push_back(static_cast<unsigned char>(v));
    return bytes;
}

TEST(marshall_primitives, values_are_big_endian_and_read_back_signed) {
    std::vector<unsigned char> buffer(16);
    tag_cursor out(buffer);
    marshall_long(out, -2);
    // 40000 is 0x9C40, which does not fit a signed short and so reads back as 40000 - 65536 =
    // -25536. In the same way the byte 200 returns as 200 - 256 = -56.
    marshall_short(out, 40000);
    marshall_byte(out, 200);
    // Four bytes for the long, two for the short and one for the byte.
    EXPECT_EQ(out.position, 7);
    EXPECT_EQ(std::vector<unsigned char>(buffer.begin(), buffer.begin() + 7),
              bytes_of({0xFF, 0xFF, 0xFF, 0xFE, 0x9C, 0x40, 200}));

    tag_cursor in(buffer);
    EXPECT_EQ(unmarshall_long(in), -2);
    EXPECT_EQ(unmarshall_short(in), -25536);
    EXPECT_EQ(unmarshall_byte(in), -56);
}

TEST(marshall_primitives, strings_keep_one_byte_less_than_the_reading_limit) {
    std::vector<unsigned char> buffer(64);
    tag_cursor out(buffer);
    // Writing keeps all 20 letters, while reading with a limit of 20 returns 19. The last letter
    // is still skipped, or the next string would start in the wrong place.
    marshall_string(out, std::string(20, 'n'), 20);
    marshall_string(out, "clipped", 4);
    marshall_long(out, 77);

    tag_cursor in(buffer);
    EXPECT_EQ(unmarshall_string(in, 20), std::string(19, 'n'));
    EXPECT_EQ(unmarshall_string(in, 0), "");  // reads nothing
    EXPECT_EQ(unmarshall_string(in, 100), "clip");
    // Comes out right only if the strings before it moved the cursor over exactly their own bytes.
    EXPECT_EQ(unmarshall_long(in), 77);
}

TEST(marshall_primitives, lengths_that_do_not_fit_are_refused) {
    std::vector<unsigned char> small(4);
    tag_cursor full(small);
    EXPECT_THROW(marshall_string(full, "five!"), save_format_error);
    // Five letters and their length do not fit in four bytes. The position stays 0, so nothing was
    // half written.
    EXPECT_EQ(full.position, 0);

    // Roomy enough that only the length limit can refuse the first string; one letter less is
    // accepted.
    std::vector<unsigned char> big(40000);
    tag_cursor out(big);
    EXPECT_THROW(marshall_string(out, std::string(max_tag_string_length + 1, 'x')), save_format_error);
    EXPECT_NO_THROW(marshall_string(out, std::string(max_tag_string_length, 'x')));

    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } bad[] = {
        {"negative length", bytes_of({0xFF, 0xFF, 'a'})},
        {"length past the end", bytes_of({0x00, 0x09, 'a', 'b'})},
        {"truncated length", bytes_of({0x00})},
    };
    // A copy, because the rows are const and the cursor works on a vector it may change.
    for (auto c : bad) {
        SCOPED_TRACE(c.name);
        tag_cursor in(c.bytes);
        EXPECT_THROW(unmarshall_string(in, 1000), save_format_error);
    }
    std::vector<unsigned char> three(3);
    // One byte fewer than a long needs.
    tag_cursor short_long(three);
    EXPECT_THROW(unmarshall_long(short_long), save_format_error);
}

TEST(marshall_primitives, file_fields_round_trip_and_check_their_lengths) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    file_write_byte(file, -3);
    file_write_short(file, -300);
    file_write_long(file, 123456789);
    file_write_string(file, "abcdef", 3);
    file_write_string(file, "", 10);
    file_write_string(file, "toolong", 100);
    std::rewind(file);
    EXPECT_EQ(file_read_byte(file), -3);
    EXPECT_EQ(file_read_short(file), -300);
    EXPECT_EQ(file_read_long(file), 123456789);
    EXPECT_EQ(file_read_string(file, 10), "abc");
    EXPECT_EQ(file_read_string(file, 10), "");
    try {
        // Seven bytes against a maximum of 5. The file reader throws here, whereas
        // unmarshall_string shortens the result.
        file_read_string(file, 5);
        ADD_FAILURE() << "a string over its maximum was read";
    } catch (const save_format_error& e) {
        EXPECT_STREQ(e.what(), "String too long: 7 bytes");
    }
    std::fclose(file);
}

TEST(marshall_primitives, random_files_never_break_the_readers) {
    std::mt19937 rng(21);
    for (int round = 0; round < 300; ++round) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        // Files of 0 to 23 bytes, so many of them end inside a length or a string. The fixed seed
        // makes a failure repeat.
        const int size = static_cast<int>(rng() % 24);
        for (int i = 0; i < size; ++i)
            std::fputc(static_cast<int>(rng() % 256), file);
        std::rewind(file);
        try {
            for (int i = 0; i < 8; ++i) {
                file_read_string(file, 1000);
                file_read_short(file);
            }
        } catch (const save_format_error&) {
        }
        std::fclose(file);
    }
}

}  // namespace
