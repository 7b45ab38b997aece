// The "kil" side file of a saved game: the three kill lists, big-endian.
#pragma once

#include <cstdio>

#include "records/kill_records.h"

constexpr int kills_file_major_version = 4;
constexpr int kills_file_minor_version = 1;
// Ghost names are cut to this many bytes when written and refused above it when read.
constexpr int kills_file_max_ghost_name = 1000;

// Version 4.1 and the three lists. A count that its field cannot hold raises
// save_format_error, so no file that reads back differently is written.
void kills_save(const kill_records& records, std::FILE* file);

// Versions 4.1 and 4.0 (the player's own kills only); any other version is ignored and the
// records stay as they were. A truncated file or a count, type or modifier out of range
// raises save_format_error, and the records stay as they were.
void kills_load(kill_records& records, std::FILE* file);
