// The stash tracker's side file "st": version 4.7, then every level's stash records and shops
// in big-endian bytes, shorts, longs and long-prefixed strings.
#pragma once

#include <cstdio>

constexpr int stash_file_major_version = 4;
constexpr int stash_file_minor_version = 7;
// Written with at most 80 bytes; names and inscriptions are read with at most 1000.
constexpr int stash_inscription_max_written = 80;
constexpr int stash_string_read_limit = 1000;
// Counts beyond these cannot come from a real game: the reading stops there.
constexpr int stash_file_max_levels = 1000;
constexpr int stash_file_max_stashes = 112 * 112;
constexpr int stash_file_max_items = 500;
constexpr int stash_file_max_shops = 1000;

// A price above 32767 is stored as 32767, the largest its short holds.
void stash_tracker_save(std::FILE* file);
// Another version leaves the store as it was. Otherwise the store is emptied and refilled; a
// count beyond its bound or the bytes left, a cell off the level, a level outside the branch
// table, a string over its limit or the end of the file stops the reading with
// save_format_error, keeping the whole levels read.
void stash_tracker_load(std::FILE* file);
