// The save format's primitives: big-endian fields at a tag cursor and in open files, with
// every stored length checked against the data around it.
#pragma once

#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>

// TODO: the save buffer itself, floats, bools, coordinates, level ids and positions, the
// containers and the run-length coded grids.

// Raised by a primitive that would read or write past the data it was given, meets a
// negative stored length, or is handed a text longer than its length field can state.
class save_format_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest text a 2-byte length field states.
inline constexpr int max_tag_string_length = 32767;

// The position of the next byte to write or read in the bytes of one chunk.
struct tag_cursor {
    explicit tag_cursor(std::span<unsigned char> bytes_, int tag_id_ = 0) : bytes(bytes_), tag_id(tag_id_) {}

    std::span<unsigned char> bytes;
    int tag_id;
    int position = 0;
};

// Low 8, 16 or 32 bits of the value, most significant byte first.
void marshall_byte(tag_cursor& th, int value);
void marshall_short(tag_cursor& th, int value);
void marshall_long(tag_cursor& th, int value);
// A 2-byte length, clipped to max_length when that is above 0, then the bytes. A length
// the field cannot state is refused.
void marshall_string(tag_cursor& th, const std::string& text, int max_length = 0);

// Signed values: -128..127, a sign-extended short, a signed long.
int unmarshall_byte(tag_cursor& th);
int unmarshall_short(tag_cursor& th);
int unmarshall_long(tag_cursor& th);
// Empty, reading nothing, for a max_length below 1. Otherwise keeps the stored length n
// when n < max_length, else max_length - 1 bytes, and moves past all n bytes.
std::string unmarshall_string(tag_cursor& th, int max_length);

// The same fields in an open file; a string's length there takes 4 bytes. A failed write
// raises save_format_error.
void file_write_byte(std::FILE* file, int value);
void file_write_short(std::FILE* file, int value);
void file_write_long(std::FILE* file, int value);
// The length is clipped to max_length.
void file_write_string(std::FILE* file, const std::string& text, int max_length);

// The end of the file inside a field raises save_format_error.
int file_read_byte(std::FILE* file);
// Sign-extended.
int file_read_short(std::FILE* file);
int file_read_long(std::FILE* file);
// A stored length below 1 gives the empty text; one above max_length raises
// save_format_error "String too long: %d bytes".
std::string file_read_string(std::FILE* file, int max_length);
