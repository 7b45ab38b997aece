/*
 * Checks the helpers that store numbers, coordinates and strings in a stream against literal byte
 * lists. stream_of feeds hand-written bytes to the readers and contents returns what the writers
 * produced, so neither direction is tested merely against the other. Running out of input, an
 * overlong string and a failed write are all expected as save_format_error.
 */
#include "save/file_marshall.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// A temporary stream holding the bytes, rewound.
std::FILE* stream_of(const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::tmpfile();
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    // After the write the position is at the end, where a read would find nothing.
    std::rewind(file);
    return file;
}

std::vector<unsigned char> contents(std::FILE* file) {
    std::rewind(file);
    std::vector<unsigned char> bytes;
    // c is an int so that the byte 0xFF, read as 255, stays distinct from the negative EOF.
    for (int c; (c = std::fgetc(file)) != EOF;)
        bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

TEST(file_marshall, values_are_big_endian_bytes_unsigned_and_the_rest_signed) {
    // Split as FF | FF FE | 00 01 FF FF | FF F6 | 00 07: 255, -2, 0x1FFFF = 131071, then -10 and 7
    // as two shorts.
    std::FILE* file = stream_of({0xFF, 0xFF, 0xFE, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xF6, 0x00, 0x07});
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file_read_byte(file), 255);
    EXPECT_EQ(file_read_short(file), -2);
    EXPECT_EQ(file_read_long(file), 131071);
    coord_def c;
    file_read_coord(file, c);
    EXPECT_EQ(c, coord_def(-10, 7));
    EXPECT_THROW(file_read_byte(file), save_format_error);  // the end of the file
    std::fclose(file);

    std::FILE* out = std::tmpfile();
    // The result is not a byte count: the long returns 2 but puts four bytes in the stream. Of
    // 0x1FF below, the low eight bits are kept.
    EXPECT_EQ(file_write_long(out, -1), 2);
    EXPECT_EQ(file_write_byte(out, 0x1FF), 1);
    EXPECT_EQ(file_write_coord(out, coord_def(1, -1)), 2);
    EXPECT_EQ(contents(out), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 0xFF, 0xFF}));
    std::rewind(out);
    EXPECT_EQ(file_read_long(out), -1);
    std::fclose(out);
}

TEST(file_marshall, strings_carry_a_long_length_and_are_cut_to_their_maximum) {
    std::FILE* file = std::tmpfile();
    file_write_string(file, "abcdef", 3);
    file_write_string(file, "", 10);
    file_write_string(file, "exact", 100);
    file_write_string(file, "toolong", 100);
    EXPECT_EQ(contents(file), (std::vector<unsigned char>{0, 0, 0, 3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 5,
                                                          'e', 'x', 'a', 'c', 't', 0, 0, 0, 7, 't', 'o', 'o',
                                                          'l', 'o', 'n', 'g'}));
    std::rewind(file);
    EXPECT_EQ(file_read_string(file, 10), "abc");
    EXPECT_EQ(file_read_string(file, 10), "");
    EXPECT_EQ(file_read_string(file, 5), "exact");  // a length equal to the maximum is taken
    try {
        file_read_string(file, 6);
        ADD_FAILURE() << "a string over its maximum was read";
    } catch (const save_format_error& e) {
        EXPECT_STREQ(e.what(), "String too long: 7 bytes");
    }
    std::fclose(file);

    // A length of 0 or below reads no further byte.
    std::FILE* negative = stream_of({0xFF, 0xFF, 0xFF, 0xF0, 0x00, 0x2A});
    EXPECT_EQ(file_read_string(negative, 10), "");
    EXPECT_EQ(file_read_short(negative), 42);
    std::fclose(negative);
}

TEST(file_marshall, a_failed_write_is_reported) {
    std::FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_THROW(file_write_long(read_only, 5), save_format_error);
    std::fclose(read_only);
}

TEST(file_marshall, random_files_never_break_the_readers) {
    std::mt19937 rng(21);
    for (int round = 0; round < 300; ++round) {
        std::vector<unsigned char> bytes(rng() % 24);
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(rng());
        std::FILE* file = stream_of(bytes);
        try {
            // A pass takes at least six bytes, four of length and two of short. Eight passes would
            // need 48, so a stream of at most 23 bytes runs out first.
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
