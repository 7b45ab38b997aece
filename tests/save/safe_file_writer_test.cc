/*
 * Replaces a small file through the writer and checks what is on disk at each stage. New text
 * stays out of the target until commit(), and a writer destroyed without it leaves the old text.
 * The directory listing shows whether a temporary file was left behind.
 */
#include "save/safe_file_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class safe_file_writer_test : public testing::Test {
protected:
    safe_file_writer_test() {
        // The process id separates parallel runs, and the counter separates the tests inside one
        // run.
        static int made = 0;
        dir = testing::TempDir() + "quarn_writer_" + std::to_string(getpid()) + "_" + std::to_string(++made) + "/";
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "file") << "old";
    }
    ~safe_file_writer_test() override { std::filesystem::remove_all(dir); }

    std::string dir;
};

TEST_F(safe_file_writer_test, a_committed_file_replaces_the_old_one_and_leaves_nothing_else) {
    {
        safe_file_writer writer(dir + "file");
        ASSERT_NE(writer.file(), nullptr);
        std::fputs("new", writer.file());
        EXPECT_EQ(text_of(dir + "file"), "old");
        EXPECT_TRUE(writer.commit());
    }
    EXPECT_EQ(text_of(dir + "file"), "new");
    // One entry means that only the target itself is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(safe_file_writer_test, an_uncommitted_or_failed_write_leaves_the_old_file_whole) {
    {
        // The inner block matters: the writer must be destroyed before the disk is checked.
        safe_file_writer writer(dir + "file");
        std::fputs("half", writer.file());
    }
    EXPECT_EQ(text_of(dir + "file"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);

    // With no directory to write in, file() is null, so callers must test it before writing;
    // commit() then reports false.
    safe_file_writer nowhere(dir + "missing/dir/file");
    EXPECT_EQ(nowhere.file(), nullptr);
    EXPECT_FALSE(nowhere.commit());
}

}  // namespace
