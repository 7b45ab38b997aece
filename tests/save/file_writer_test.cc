#include "save/file_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "save/file_marshall.h"
#include "../support/temp_directory.h"

namespace {

std::string text_of(const std::string& file) {
    const std::vector<unsigned char> bytes = file_bytes(file);
    return std::string(bytes.begin(), bytes.end());
}

TEST(file_writer, a_whole_write_replaces_the_file_and_leaves_nothing_else) {
    temp_directory dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string file = dir.path + "x.sav";
    ASSERT_TRUE(write_file_atomically(file, "first"));
    ASSERT_TRUE(write_file_atomically(file, "second"));
    EXPECT_EQ(text_of(file), "second");
    EXPECT_EQ(dir.file_names(), std::vector<std::string>{"x.sav"});
}

TEST(file_writer, a_failed_write_is_reported_and_keeps_the_old_file) {
    temp_directory dir;
    const std::string file = dir.path + "x.sav";
    ASSERT_TRUE(write_file_atomically(file, "old"));

    std::string error;
    EXPECT_FALSE(write_file_with(
        file,
        [](std::FILE* f) {
            file_write_string(f, "half a save", 100);
            throw save_format_error("the save buffer is full");
        },
        &error));
    EXPECT_EQ(error, "the save buffer is full");
    EXPECT_EQ(text_of(file), "old");
    EXPECT_EQ(dir.file_names(), std::vector<std::string>{"x.sav"});

    // No directory to write into.
    EXPECT_FALSE(write_file_with(dir.path + "missing/x.sav", [](std::FILE*) {}, &error));
    EXPECT_NE(error.find("cannot create a file beside"), std::string::npos) << error;
}

}  // namespace
