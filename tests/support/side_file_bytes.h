// A side file written by its owner's save function and read back by its load function, through
// a real file, for the tests of the side files' formats.
#pragma once

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "save/save_format_error.h"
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

// The same; false when load refused the file as damaged (save_format_error), true when it
// read it or passed it over as another version.
inline bool side_file_read_whole(const std::string& path, const std::vector<unsigned char>& bytes,
                                 void (*load)(std::FILE*)) {
    try {
        side_file_read(path, bytes, load);
    } catch (const save_format_error&) {
        return false;
    }
    return true;
}

// A damaged copy of a good file, one for each round: cut short at a random length, up to five
// bytes overwritten, and every third round a stray version header put in front.
inline std::vector<unsigned char> damaged_side_file(const std::vector<unsigned char>& good, std::mt19937& rng,
                                                    int round, std::vector<unsigned char> stray_header) {
    std::vector<unsigned char> bytes = good;
    bytes.resize(rng() % (good.size() + 1));
    for (int flips = static_cast<int>(rng() % 6); flips > 0 && !bytes.empty(); --flips)
        bytes[rng() % bytes.size()] = static_cast<unsigned char>(rng());
    if (round % 3 == 0)
        bytes.insert(bytes.begin(), stray_header.begin(), stray_header.end());
    return bytes;
}
