// A map's entry in the level-design cache index: its summary, its level ranges and its
// prelude, enough to choose the map without loading the rest of its Lua.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/place.h"
#include "leveldesign/dlua_chunk.h"
#include "leveldesign/level_range.h"

// Texts of the entry keep at most this many bytes.
inline constexpr int max_index_text_length = 1000;

// The fields of the map definition that its index entry carries, in the entry's order
// (map_def::index_entry and map_def::set_from_index).
struct map_index_entry {
    std::string name;
    std::string defined_file;
    int defined_line = 0;
    int orient = -1;
    int chance = 10;
    int cache_position = 0;  // offset of the map's description record; 0 not yet written
    std::string tags;
    level_id place;
    std::vector<level_range> depths;
    dlua_chunk prelude{"dlprelude"};

    // A cache position of 0 ends the program ("Map %s: can't write index - cache offset
    // not set!"). A failed write raises save_format_error.
    void write_index(std::FILE* file) const;
    // Truncated or malformed data raises save_format_error.
    void read_index(std::FILE* file);
};

// A level id as three 2-byte values: branch, depth, level type.
void file_write_level_id(std::FILE* file, const level_id& id);
level_id file_read_level_id(std::FILE* file);
