// A side file written by its owner's save function and read back by its load function, through
// a real file, for the tests of the side files' formats.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "temp_directory.h"

// The bytes save writes into a new file at path.
inline std::vector<unsigned char> side_file_written(const std::string& path, void (*save)(std::FILE*)) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    save(file);
    std::fclose(file);
    return file_bytes(path);
}

// The bytes put into the file at path, then given to load.
inline void side_file_read(const std::string& path, const std::vector<unsigned char>& bytes,
                           void (*load)(std::FILE*)) {
    write_file_bytes(path, bytes);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    load(file);
    std::fclose(file);
}
