// A fresh directory of the test's own, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <stdlib.h>

// Makes a uniquely named directory when constructed and deletes the whole tree when destroyed,
// while two free functions read and write whole files as raw bytes. The path ends in a slash so
// that callers can append a file name directly.
class temp_directory {
public:
    temp_directory() {
        std::string pattern = testing::TempDir() + "quarn_dir_XXXXXX";
        // mkdtemp overwrites the six X's in place, so pattern must be a writable buffer; path
        // stays empty on failure.
        if (mkdtemp(pattern.data()))
            path = pattern + "/";
    }
    ~temp_directory() {
        if (!path.empty()) {
            // With an error code remove_all reports failure without throwing, which in a
            // destructor would end the program.
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
    // A copy would remove the directory while the other object still used it.
    temp_directory(const temp_directory&) = delete;
    temp_directory& operator=(const temp_directory&) = delete;

    // The directory, ending in "/"; empty when it could not be made.
    std::string path;

    // Names come in no set order, without their directory; subdirectories are listed but not
    // entered.
    std::vector<std::string> file_names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// A file that cannot be opened gives an empty vector, just as an empty file does.
inline std::vector<unsigned char> file_bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file_bytes(const std::string& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
