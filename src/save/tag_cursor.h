// The save buffer, the cursor into it and the big-endian primitives of the tagged save data.
#pragma once

#include <stdexcept>
#include <string>

#include "core/hex_geometry.h"

constexpr int save_buffer_size = 200000;

// A read past the end of the chunk, or a write past the end of the buffer: the data is unusable.
class save_format_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one buffer that holds the chunk being written or read; allocated on first use.
// TODO: allocate_save_buffer at the start of a game, the float, bool, level id and level
// position forms, the containers and the run-length coded grids.
unsigned char* save_buffer();

struct tag_cursor {
    int tag_id = 0;
    // Offset in save_buffer of the next byte to write or read.
    int position = 0;
    // Writing: the buffer's size. Reading: the chunk's length; nothing past it is read.
    int end = save_buffer_size;
};

// The low 8 bits; read back signed, -128 to 127.
void marshall_byte(tag_cursor& cursor, int value);
int unmarshall_byte(tag_cursor& cursor);
// The low 16 bits, high byte first; read back sign-extended.
void marshall_short(tag_cursor& cursor, int value);
int unmarshall_short(tag_cursor& cursor);
// 32 bits, most significant byte first.
void marshall_long(tag_cursor& cursor, int value);
int unmarshall_long(tag_cursor& cursor);
// x then y, each a short.
void marshall_coord(tag_cursor& cursor, const coord_def& c);
coord_def unmarshall_coord(tag_cursor& cursor);
// A short length and the bytes; with max_length above 0 the text is cut to it first. A text
// whose length does not fit a short fails.
void marshall_string(tag_cursor& cursor, const std::string& text, int max_length = 0);
// At most max_length - 1 of the stored bytes are kept, the cursor passes all of them; with
// max_length below 1 nothing is read. A negative stored length fails.
std::string unmarshall_string(tag_cursor& cursor, int max_length);
