/*
 * Checks that a lock tried once reports held, busy or neither, according to whether it was taken,
 * is owned elsewhere or has no usable file.
 */
#include "platform/exclusive_file_lock.h"

#include <gtest/gtest.h>

#include <memory>

#include "../support/temp_directory.h"

namespace {

TEST(exclusive_file_lock, a_try_gives_up_at_once_while_another_holds_the_lock) {
    temp_directory dir;
    const std::string path = dir.path + "x.lock";
    // Kept in a unique_ptr so that reset can end the lock in mid-test. Both locks live in one
    // process, so the lock must tell objects apart, not only processes.
    auto first = std::make_unique<exclusive_file_lock>(path, exclusive_file_lock::wait_mode::try_once);
    ASSERT_TRUE(first->held());
    EXPECT_FALSE(first->busy());
    {
        const exclusive_file_lock second(path, exclusive_file_lock::wait_mode::try_once);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.busy());
    }
    first.reset();
    const exclusive_file_lock third(path, exclusive_file_lock::wait_mode::try_once);
    EXPECT_TRUE(third.held());

    // A lock file that cannot be made is no lock, and nobody else's.
    const exclusive_file_lock nowhere(dir.path + "missing/x.lock", exclusive_file_lock::wait_mode::try_once);
    EXPECT_FALSE(nowhere.held());
    EXPECT_FALSE(nowhere.busy());
}

}  // namespace
