/*
 * Checks that a save reaches the disk whole or not at all, for one file and for a set. The content
 * comes from a callback that fills a stream; a save_format_error thrown there turns into a false
 * result and an error text. file_set_writer gathers paths and callbacks through add, and commit
 * gives one result for the whole set. The tests compare both the file texts and the directory
 * listing, so a leftover temporary file or commit record would show.
 */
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
            // Output has already begun when the exception comes, so the old file survives only if
            // these bytes went somewhere else first.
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

TEST(file_writer, a_set_of_files_appears_together_or_not_at_all) {
    temp_directory dir;
    const std::string a = dir.path + "x.sav";
    const std::string b = dir.path + "x.kil";
    ASSERT_TRUE(write_file_atomically(a, "old a"));
    ASSERT_TRUE(write_file_atomically(b, "old b"));
    // The inner lambda keeps the pointer, not a copy of the text, so t must outlive commit, as
    // string literals do. The count 5 fits "new a", "new b" and "never" exactly.
    const auto text = [](const char* t) { return [t](std::FILE* f) { file_write_bytes(f, t, 5); }; };

    // The second file fails after the first was written: neither changes, nothing is left over.
    {
        file_set_writer files(dir.path + "x.commit");
        files.add(a, text("new a"));
        files.add(b, [](std::FILE*) { throw save_format_error("the save buffer is full"); });
        std::string error;
        EXPECT_FALSE(files.commit(&error));
        EXPECT_EQ(error, "the save buffer is full");
    }
    {
        file_set_writer files(dir.path + "x.commit");
        files.add(a, text("new a"));
        // The first file could be written, but the second has no directory, so the first must not
        // appear either.
        files.add(dir.path + "missing/x.nts", text("never"));
        EXPECT_FALSE(files.commit());
    }
    EXPECT_EQ(text_of(a), "old a");
    EXPECT_EQ(text_of(b), "old b");
    // Two names are x.sav and x.kil; a remaining x.commit would make it three.
    EXPECT_EQ(dir.file_names().size(), 2u);

    {
        // Several files need a record that makes them whole.
        file_set_writer files;
        files.add(a, text("new a"));
        files.add(b, text("new b"));
        std::string error;
        EXPECT_FALSE(files.commit(&error));
        EXPECT_EQ(error, "a set of several files has no commit record");
        // Nor may a file lie outside the record's directory.
        file_set_writer elsewhere(dir.path + "x.commit");
        elsewhere.add(a, text("new a"));
        elsewhere.add(testing::TempDir() + "x.kil", text("new b"));
        EXPECT_FALSE(elsewhere.commit(&error));
        EXPECT_NE(error.find("is not in the directory of its commit record"), std::string::npos) << error;
    }
    EXPECT_EQ(text_of(a), "old a");
    EXPECT_EQ(dir.file_names().size(), 2u);

    file_set_writer files(dir.path + "x.commit");
    files.add(a, text("new a"));
    files.add(b, text("new b"));
    EXPECT_TRUE(files.commit());
    EXPECT_EQ(text_of(a), "new a");
    EXPECT_EQ(text_of(b), "new b");
    EXPECT_EQ(dir.file_names().size(), 2u);
}

}  // namespace
