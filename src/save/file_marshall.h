// Big-endian numbers and strings written and read straight on an open file stream, for the
// side files and caches that are not tagged files.
#pragma once

#include <cstdio>
#include <string>

#include "core/hex_geometry.h"
#include "save/save_format_error.h"

// The only two calls that touch the stream. A short write raises save_format_error; a read
// returns the count that came.
int file_write_bytes(std::FILE* file, const void* data, int count);
int file_read_bytes(std::FILE* file, void* buffer, int count);

// Each returns the bytes written by its last block (1 for a byte, 2 for the others).
int file_write_byte(std::FILE* file, int value);
int file_write_short(std::FILE* file, int value);
// Two shorts: the high 16 bits, then the low 16.
int file_write_long(std::FILE* file, int value);
// Short x, then short y.
int file_write_coord(std::FILE* file, const coord_def& c);
// A long length n, cut to max_length, then n bytes without a terminator.
int file_write_string(std::FILE* file, const std::string& text, int max_length);

// The end of the file inside a value raises save_format_error.
// 0..255.
int file_read_byte(std::FILE* file);
// Sign-extended.
int file_read_short(std::FILE* file);
int file_read_long(std::FILE* file);
void file_read_coord(std::FILE* file, coord_def& c);
// A stored length below 1 gives the empty text without reading on; one above max_length
// raises save_format_error "String too long: %d bytes".
std::string file_read_string(std::FILE* file, int max_length);
// The bytes from the stream's position to its end, for bounding stored counts; 0 when the
// stream cannot tell.
long file_bytes_left(std::FILE* file);
