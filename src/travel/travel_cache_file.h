// The travel cache's side file "tc": version 4.9, the ordinary levels' records, then the ten
// waypoints, all in big-endian shorts and bytes.
#pragma once

#include <cstdio>

#include "core/place.h"

constexpr int travel_cache_major_version = 4;
constexpr int travel_cache_minor_version = 9;
// A count beyond these cannot come from a real game: the reading stops there.
constexpr int travel_cache_max_levels = 1000;
constexpr int travel_cache_max_stairs = 1000;
constexpr int travel_cache_max_exclusions = 1000;

// A special level type, or an ordinary level of the branch table at a depth up to 50 (or
// none): what a saved level id may hold.
bool level_in_table(const level_id& id);
// Three shorts: branch, depth, level type.
void write_level_id(const level_id& id, std::FILE* file);
// As written, sign-extended; raises save_format_error at the end of the file. The caller
// checks the values.
void read_level_id(level_id& id, std::FILE* file);
// The level, then the cell as two shorts.
void write_level_pos(const level_pos& pos, std::FILE* file);
void read_level_pos(level_pos& pos, std::FILE* file);

// Records of special levels are not written.
void travel_cache_save(std::FILE* file);
// Empties the records and reads the file's; another version leaves them empty. A count
// beyond its bound, a level outside the branch table or the end of the file stops the
// reading with save_format_error, keeping the whole records read; a radius out of range
// drops its exclusion and a waypoint on no level is cleared.
void travel_cache_load(std::FILE* file);
