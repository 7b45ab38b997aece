// The compiled cache of a level-design file in the save directory's "des": the map
// descriptions, the index and the global prelude.
#pragma once

#include <string>

// The save directory's "des/" and the source's base name with its extension replaced
// (an empty extension removes it).
std::string map_cache_path(const std::string& source, const std::string& extension);

// True when the source's maps (and its global prelude, when the cache holds one) were
// added from a fresh cache of the right version; false, with nothing added, otherwise.
bool load_map_cache(const std::string& source);

// Writes the cache of maps first to end - 1 of the map list and of the global prelude.
// A file that cannot be written ends the program.
void write_map_cache(const std::string& source, int first, int end);

// The cache no longer matches the maps in memory: the game is saved and the program
// ends with a non-zero code, naming the file.
[[noreturn]] void map_cache_out_of_sync(const std::string& file_name);
