// The save buffer, the cursor into it and the big-endian primitives that put values into a
// chunk of a tagged file and take them out again.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/hex_geometry.h"
#include "core/place.h"
#include "save/save_format_error.h"
#include "save/zeroed_allocator.h"

constexpr int save_buffer_size = 200000;
// The longest text a 2-byte length states; longer texts are cut to it.
inline constexpr int max_tag_string_length = 32767;

// One chunk at a time, from offset 0. Its zeros are the system's, so the pages of a buffer
// allocated at start-up are touched only by the first save.
extern std::vector<unsigned char, zeroed_allocator<unsigned char>> save_buffer;
// Allocates the buffer once; a later call keeps the existing one.
void allocate_save_buffer(int size);

// Where the next byte of a chunk is written or read. A cursor works on the save buffer
// (allocated on first use) or on bytes of its own. Writers may fill the bytes; a reader sets
// end to the chunk's length. A primitive that would pass end raises save_format_error and
// moves nothing.
struct tag_cursor {
    explicit tag_cursor(int tag_id_ = 0);
    explicit tag_cursor(std::span<unsigned char> bytes_, int tag_id_ = 0);

    std::span<unsigned char> bytes;
    int tag_id;
    int position = 0;
    int end;

    int remaining() const { return end > position ? end - position : 0; }
};

// A stored count is at most what the rest of the chunk holds at min_entry_bytes an entry;
// raises save_format_error naming what otherwise.
int checked_count(const tag_cursor& th, int count, int min_entry_bytes, const char* what);

// value itself when it lies in low..high; save_format_error "bad <what>: <value>" otherwise.
int checked_index(int value, int low, int high, const char* what);
// A stored count of entries for a table of table_size: 0 to table_size, else save_format_error.
int checked_table_count(int count, int table_size, const char* what);

void marshall_byte(tag_cursor& th, int value);
void marshall_short(tag_cursor& th, int value);
void marshall_long(tag_cursor& th, int value);
// Single precision, as the bits of a long.
void marshall_float(tag_cursor& th, double value);
void marshall_bool(tag_cursor& th, bool value);
// Short x, short y.
void marshall_coord(tag_cursor& th, const coord_def& c);
// Byte branch, long depth, byte level type.
void marshall_level_id(tag_cursor& th, const level_id& id);
// Long x, long y, then the level id.
void marshall_level_pos(tag_cursor& th, const level_pos& pos);
// A short length n, then n bytes. n is cut to max_length when that is above 0, and always to
// what a short states.
void marshall_string(tag_cursor& th, const std::string& text, int max_length = 0);

// Signed: -128..127, a sign-extended short, a signed long.
int unmarshall_byte(tag_cursor& th);
int unmarshall_short(tag_cursor& th);
int unmarshall_long(tag_cursor& th);
float unmarshall_float(tag_cursor& th);
// True only for a stored 1.
bool unmarshall_bool(tag_cursor& th);
coord_def unmarshall_coord(tag_cursor& th);
level_id unmarshall_level_id(tag_cursor& th);
level_pos unmarshall_level_pos(tag_cursor& th);
// Keeps n characters when n < size, else size - 1 (nothing when size < 1); terminates the buffer and moves
// past all n stored bytes. The count kept. A negative n raises save_format_error.
int unmarshall_string_to_buffer(tag_cursor& th, char* buffer, int size);
// Empty, reading nothing, for a max_length below 1; otherwise at most max_length - 1 of the
// stored characters, moving past all of them.
std::string unmarshall_string(tag_cursor& th, int max_length);

// An enumeration value of a map, as a long.
void marshall_long_value(tag_cursor& th, const int& value);
void unmarshall_long_value(tag_cursor& th, int& value);

// A long count, then each string with no maximum.
void marshall_string_set(tag_cursor& th, const std::set<std::string>& set);
// Clears the set, then reads its strings with maximum 1000.
void unmarshall_string_set(tag_cursor& th, std::set<std::string>& set);
