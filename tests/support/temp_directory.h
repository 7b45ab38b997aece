// A directory of the test's own under a name never used before in the process, removed with
// everything in it at the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

class temp_directory {
public:
    temp_directory() {
        static int made = 0;
        path = testing::TempDir() + "quarn_dir_" + std::to_string(getpid()) + "_" + std::to_string(++made) + "/";
        std::filesystem::create_directories(path);
    }
    ~temp_directory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    temp_directory(const temp_directory&) = delete;
    temp_directory& operator=(const temp_directory&) = delete;

    // Ends in "/".
    std::string path;
};
