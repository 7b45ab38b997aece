/*
 * Checks that play_sound returns false for a null pointer, an empty string and a missing path.
 */
#include "core/play_sound.h"

#include <gtest/gtest.h>

namespace {

TEST(play_sound, missing_names_play_nothing) {
    EXPECT_FALSE(play_sound(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(play_sound(""));
    EXPECT_FALSE(play_sound("no/such/sound/file.wav"));
}

}  // namespace
