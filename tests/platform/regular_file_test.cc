/*
 * Runs the three ways of opening or reading a regular file, first on a real one and then on a
 * series of other things made under the same name. Each refusal must set errno to the cause and
 * leave the caller with nothing read or opened.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "../support/odd_files.h"
#include "../support/temp_directory.h"

namespace {

// Each form of the check on a regular file and on everything that may stand in its place:
// only the regular file opens, and nothing waits (a FIFO has no writer here).
TEST(regular_file, only_a_regular_file_opens_or_is_read) {
    temp_directory dir;
    const std::string plain = dir.path + "plain";
    std::ofstream(plain) << "two\nlines\n";
    EXPECT_TRUE(regular_file_opens(plain));
    // The text already in the string shows that reading appends and does not replace.
    std::string contents = "kept ";
    ASSERT_TRUE(read_regular_file(plain, contents));
    EXPECT_EQ(contents, "kept two\nlines\n");
    std::FILE* stream = open_regular_stream(plain);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(std::fgetc(stream), 't');
    std::fclose(stream);

    const struct {
        const stand_in_file& stand_in;
        int error;
    } cases[] = {
        {stand_in_files[0], EINVAL},
        {stand_in_files[1], EISDIR},
        {stand_in_files[2], ENOENT},
        {stand_in_files[3], EINVAL},
        {stand_in_files[4], EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stand_in.what);
        const std::string path = dir.path + "odd";
        ASSERT_EQ(c.stand_in.make(path), 0);
        EXPECT_FALSE(regular_file_opens(path));
        // errno is compared right after the call that sets it, before another call can change it.
        EXPECT_EQ(errno, c.error);
        std::string read;
        EXPECT_FALSE(read_regular_file(path, read));
        EXPECT_EQ(errno, c.error);
        EXPECT_EQ(read, "");
        EXPECT_EQ(open_regular_stream(path), nullptr);
        EXPECT_EQ(errno, c.error);
        // The third case fails with ENOENT just as a missing file does, yet its name is taken;
        // errno alone cannot tell the two apart.
        EXPECT_TRUE(name_is_taken(path));
        // The next case is made under the same path, so the name has to be free again.
        std::filesystem::remove(path);
    }
    EXPECT_FALSE(regular_file_opens(dir.path + "missing"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(name_is_taken(dir.path + "missing"));
}

}  // namespace
