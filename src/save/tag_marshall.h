// The save buffer and the big-endian primitives that write values into it and read them back.
#pragma once

#include <vector>

#include "core/place.h"

constexpr int save_buffer_size = 200000;

// One chunk at a time, from offset 0.
extern std::vector<unsigned char> save_buffer;
// Allocates the buffer once; a later call keeps the existing one.
void allocate_save_buffer(int size);

// The read or write position in the save buffer of the chunk being handled. A reader sets
// end to the chunk's length; moving past end (or the buffer) sets overrun, writes nothing
// and reads zeros.
struct tag_cursor {
    int tag_id = 0;
    int position = 0;
    int end = save_buffer_size;
    bool overrun = false;

    int remaining() const { return end > position ? end - position : 0; }
};

void marshall_byte(tag_cursor& c, int value);
int unmarshall_byte(tag_cursor& c);  // signed
void marshall_short(tag_cursor& c, int value);
int unmarshall_short(tag_cursor& c);  // signed
void marshall_long(tag_cursor& c, int value);
int unmarshall_long(tag_cursor& c);  // signed
// Byte branch, long depth, byte level type.
void marshall_level_id(tag_cursor& c, const level_id& id);
level_id unmarshall_level_id(tag_cursor& c);
// Long x, long y, then the level id.
void marshall_level_pos(tag_cursor& c, const level_pos& pos);
level_pos unmarshall_level_pos(tag_cursor& c);

// TODO: floats, bools, coordinates, strings, the containers, the grid coding and the dates.
