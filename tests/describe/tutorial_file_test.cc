/*
 * Checks the small file that keeps a tutorial between sessions: its exact bytes, the state read
 * back from it, and the refusal of files that are cut, too long or altered. saved and load pass
 * through a real file in a temporary directory but hand the bytes to the test, which can change
 * them in between. Both work on the global tutorial state, so tests change or reset it before
 * loading to prove that the result came from the file. A refusal arrives as save_format_error with
 * the tutorial already off.
 */
#include "describe/tutorial_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "describe/tutorial_characters.h"
#include "options/option_values.h"
#include "save/save_format_error.h"
#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/printed_messages.h"
#include "../support/side_file_bytes.h"
#include "../support/temp_directory.h"

namespace {

class tutorial_file : public clean_globals {
protected:
    // The console comes up after the globals are reset, so that the warnings are kept.
    void SetUp() override {
        clean_globals::SetUp();
        console.emplace();
        current_options.show_more_prompts = false;
    }
    void TearDown() override {
        // Reverse order of SetUp: the console goes before the base class tears down.
        console.reset();
        clean_globals::TearDown();
    }
    std::vector<unsigned char> saved() { return side_file_written(dir.path + "Tester.tut", tutorial_save); }
    void load(const std::vector<unsigned char>& bytes) { side_file_read(dir.path + "Tester.tut", bytes, tutorial_load); }
    tutorial_state& state() { return current_options.tutorial; }

    std::optional<headless_console> console;
    temp_directory dir;
};

TEST_F(tutorial_file, a_tutorial_game_writes_102_bytes_and_reads_them_back) {
    start_tutorial(2);
    state().tutorial_hints_pending[5] = false;
    state().tutorial_hints_pending[47] = false;
    // Two of the 48 hints have just been marked as shown, so the count is set to match.
    state().tutorial_hints_left = 46;
    const std::vector<unsigned char> bytes = saved();
    ASSERT_EQ(bytes.size(), 102u);
    // Numbers are stored with the high byte first: four bytes that open the file, two for the
    // character, here 2, then two for each hint, the first of them still pending. That makes 4 + 2
    // + 2 * 48 = 102 bytes.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8),
              (std::vector<unsigned char>{0, 0, 0, 0x6f, 0, 2, 0, 1}));
    // Hint 5 starts at 6 + 2 * 5 = 16, and its low byte is at 17.
    EXPECT_EQ(bytes[6 + 2 * 5 + 1], 0);

    reset_all_globals();
    load(bytes);
    EXPECT_EQ(state().tutorial_kind, 2);
    // The count has no place among the 102 bytes, so the load has to get it from the hints still
    // pending.
    EXPECT_EQ(state().tutorial_hints_left, 46);
    EXPECT_FALSE(state().tutorial_hints_pending[5]);
    EXPECT_TRUE(state().tutorial_hints_pending[6]);
    EXPECT_FALSE(state().tutorial_hints_pending[47]);
    // The command flags and counters are not kept.
    EXPECT_FALSE(state().tutorial_explore_pending);
    EXPECT_EQ(printed_messages().size(), 0u);
}

TEST_F(tutorial_file, a_game_without_the_tutorial_restores_with_it_off) {
    const std::vector<unsigned char> bytes = saved();
    ASSERT_EQ(bytes.size(), 102u);
    state().tutorial_hints_left = 9;  // whatever was there before the restore
    load(bytes);
    EXPECT_EQ(state().tutorial_hints_left, 0);
    EXPECT_EQ(printed_messages().size(), 0u);
}

TEST_F(tutorial_file, a_file_the_game_did_not_write_whole_turns_the_tutorial_off_and_says_why) {
    start_tutorial(1);
    const std::vector<unsigned char> good = saved();
    std::vector<unsigned char> other_version = good;
    // Low byte of the number that opens the file.
    other_version[3] = 0x70;
    std::vector<unsigned char> long_file = good;
    long_file.push_back(0);
    std::vector<unsigned char> bad_kind = good;
    // Low byte of the character's number; 7 lies outside 0 to 2.
    bad_kind[5] = 7;
    const struct {
        std::vector<unsigned char> bytes;
        const char* says;
    } rows[] = {
        {other_version, "The tutorial's file is of another version; the tutorial is off."},
        {std::vector<unsigned char>(good.begin(), good.begin() + 101), "The tutorial's file ends early; the tutorial is off."},
        {{}, "The tutorial's file ends early; the tutorial is off."},
        {long_file, "The tutorial's file is too long; the tutorial is off."},
        {bad_kind, "The tutorial's file names no tutorial character; the tutorial is off."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.says);
        // A running tutorial before each row makes the 0 below proof that the refusal turned it
        // off.
        start_tutorial(0);
        // Stays empty if nothing is thrown, and the comparison below then fails.
        std::string why;
        try {
            load(row.bytes);
        } catch (const save_format_error& e) {
            why = e.what();
        }
        EXPECT_EQ(state().tutorial_hints_left, 0);
        EXPECT_EQ(why, row.says);
    }
}

TEST_F(tutorial_file, random_damage_never_breaks_the_reader) {
    start_tutorial(0);
    const std::vector<unsigned char> good = saved();
    std::mt19937 rng(74);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        try {
            load(damaged_side_file(good, rng, round, {0, 0, 0, 0x6f}));
        } catch (const save_format_error&) {
            // refused whole, as the rows above show
        }
        // These ranges must hold after a refused load as well as after an accepted one, whatever
        // numbers the damaged bytes contain.
        EXPECT_GE(state().tutorial_hints_left, 0);
        EXPECT_LE(state().tutorial_hints_left, 48);
        EXPECT_GE(state().tutorial_kind, 0);
        EXPECT_LE(state().tutorial_kind, 2);
    }
}

}  // namespace
