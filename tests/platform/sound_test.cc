/*
 * Starts a sound player and checks which arguments reach it. The player is a shell script written
 * into a directory of the test's own; it leaves its arguments in a file there, and the test polls
 * for that file because the player runs as a separate process. The refusals are checked by the
 * return value and by that file never appearing.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct sound_dir {
    fs::path root;
    sound_dir() {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        root = fs::temp_directory_path() / ("quarn_sound_" + std::to_string(::getpid()));
        fs::create_directories(root);
    }
    ~sound_dir() { fs::remove_all(root); }

    // A stand-in player that records the arguments it was given.
    std::string make_player() const {
        const fs::path script = root / "player";
        // The shell's printf repeats its format for each argument, so one argument gives "x|" and
        // two give "x|y|". The text goes to a .tmp file that is then renamed, so whoever sees
        // "played" sees it complete.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << (root / "played").string()
                              << ".tmp\"\nmv \"" << (root / "played").string() << ".tmp\" \""
                              << (root / "played").string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }

    std::string wait_for_played() const {
        const fs::path played = root / "played";
        // Waits at most 500 times 10 ms, about five seconds. If the file never comes, the read
        // below fails and the result is an empty string.
        for (int i = 0; i < 500 && !fs::exists(played); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(played);
        std::string text;
        std::getline(in, text);
        return text;
    }
};

} // namespace

TEST(sound, starts_player_with_the_file_as_its_one_argument) {
    sound_dir dir;
    // A name a shell would split or expand must reach the player untouched.
    const fs::path file = dir.root / "a b;$(echo x).wav";
    std::ofstream(file) << "RIFF";
    ASSERT_TRUE(play_sound_with(file.string(), {dir.make_player()}));
    EXPECT_EQ(dir.wait_for_played(), file.string() + "|");
}

TEST(sound, a_name_beginning_with_a_dash_is_not_taken_for_an_option) {
    sound_dir dir;
    std::ofstream(dir.root / "-D.wav") << "RIFF";
    const std::string player = dir.make_player();
    const fs::path old_dir = fs::current_path();
    // The name has to be relative to begin with a dash, so the test moves into the directory. It
    // moves back before the ASSERT, which would otherwise return early and leave later tests in a
    // directory that is removed.
    fs::current_path(dir.root);
    const bool started = play_sound_with("-D.wav", {player});
    fs::current_path(old_dir);
    ASSERT_TRUE(started);
    // The "./" in front keeps the name from reading as an option while it still means the same
    // file.
    EXPECT_EQ(dir.wait_for_played(), "./-D.wav|");
}

TEST(sound, plays_nothing_without_a_name_a_file_or_a_player) {
    sound_dir dir;
    const fs::path file = dir.root / "beep.wav";
    std::ofstream(file) << "RIFF";
    EXPECT_FALSE(play_sound_with("", {dir.make_player()}));
    EXPECT_FALSE(play_sound_with((dir.root / "missing.wav").string(), {dir.make_player()}));
    EXPECT_FALSE(play_sound_with(file.string(), {(dir.root / "no-such-player").string()}));
    EXPECT_FALSE(play_sound_with(file.string(), {}));
    EXPECT_FALSE(fs::exists(dir.root / "played"));
}
