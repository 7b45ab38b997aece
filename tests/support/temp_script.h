// A script file of the test's own under a name never used before in the process, removed at the end.
// An interpreter runs a file once per name, so a test that runs the same text twice (gtest_repeat)
// needs a new name each time.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

class temp_script {
public:
    explicit temp_script(const std::string& text) {
        static int made = 0;
        path = testing::TempDir() + "quarn_script_" + std::to_string(getpid()) + "_" + std::to_string(++made) +
               ".lua";
        std::ofstream out(path, std::ios::binary);
        out << text;
        written = static_cast<bool>(out.flush());
    }
    ~temp_script() { std::remove(path.c_str()); }
    temp_script(const temp_script&) = delete;
    temp_script& operator=(const temp_script&) = delete;

    // The text of a file, for copying a fixture; empty when it cannot be read.
    static std::string text_of(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string path;
    bool written = false;
};
