// The one way the game writes a file: a temporary file beside it, then a rename over it.
#pragma once

#include <string>

// Writes the whole text to a temporary file in the same directory, checks every write,
// flushes and closes, then renames it over path. On failure the old file stays whole and
// the temporary file is removed; false is returned.
bool write_file_atomically(const std::string& path, const std::string& contents);
