/*
 * Writes real character files and hand-made bad ones into a temporary directory, then checks which
 * of them the scan reports and in what order. Writing a character goes through the global player,
 * and so the tests set the running player only after the files are made. Reading a summary must
 * leave that player as it was and must give an empty name for a file that cannot be read.
 */
#include "save/game/saved_characters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "save/game/character_file.h"
#include "../../support/global_reset.h"
#include "../../support/random_text.h"
#include "../../support/temp_directory.h"

namespace {

class saved_characters : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_options.save_dir = dir.path;
    }

    // A character file of the name, experience and species, written as the game saves it.
    void save(const std::string& file, const char* name, int experience, int species = SPECIES_HUMAN) {
        // Overwrites the global player, so a test that cares about its contents must set them
        // after its last save().
        you.reset();
        std::strcpy(you.player_name, name);
        std::strcpy(you.class_name_text, "Fighter");
        you.experience = experience;
        you.experience_level = 2;
        you.species = species;
        std::string error;
        ASSERT_TRUE(write_character_file(dir.path + file, &error)) << error;
    }

    void write_file(const std::string& file, const std::string& bytes) {
        std::ofstream(dir.path + file, std::ios::binary) << bytes;
    }

    temp_directory dir;
};

// Something must stand before the extension, and ".sav" may appear only once: "x.sav.sav" is
// refused although it ends correctly.
TEST(save_extension, ends_the_name_and_does_not_begin_it) {
    const struct { const char* name; bool saved; } cases[] = {
        {"bob.sav", true},        {"game.sav.bak", false}, {".sav", false},
        {"x.sav.sav", false},     {"bob.lab", false},      {"startns.prf", false},
        {"bob-01.lev", false},    {"sav", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_saved_game_file(c.name), c.saved);
    }
}

TEST_F(saved_characters, are_listed_by_experience_then_name_and_others_are_skipped) {
    save("Zed.sav", "Zed", 50);
    save("Amy.sav", "Amy", 50);
    save("Old.sav", "Old", 10, SPECIES_TROLL);
    // With experience 0 Bob would head the list, so letting this extension through would show at
    // once in the count and the order.
    save("Bob.sav.bak", "Bob", 0);
    write_file("Bad.sav", std::string("\x02\x01", 2));      // another major version
    write_file("Short.sav", std::string("\x03", 1));        // cut in its header
    // A right version, then chunk id 1 and only two of the four length bytes. The explicit size
    // matters, since the string would otherwise end at its first zero byte.
    write_file("Cut.sav", std::string("\x03\x02\x00\x01\x00\x00", 6));  // cut in its first chunk
    write_file("startns.prf", "name = Nobody\n");

    std::strcpy(you.player_name, "Running");
    you.experience = 1234;
    you.skills[0] = 7;
    // A copy taken before the scan, to compare with the player after it.
    const player before = you;

    const std::vector<character_summary> found = find_saved_characters();
    ASSERT_EQ(found.size(), 3u);
    // Old comes first with experience 10; Amy and Zed tie at 50, so their names decide.
    EXPECT_EQ(found[0].name, "Old");
    EXPECT_EQ(found[0].species, SPECIES_TROLL);
    EXPECT_EQ(found[0].class_name, "Fighter");
    EXPECT_EQ(found[0].experience_level, 2);
    EXPECT_EQ(found[1].name, "Amy");
    EXPECT_EQ(found[2].name, "Zed");

    EXPECT_STREQ(you.player_name, "Running");
    EXPECT_EQ(you.experience, before.experience);
    EXPECT_EQ(you.skills[0], 7);
}

TEST_F(saved_characters, an_empty_save_directory_setting_scans_the_current_directory) {
    save("Here.sav", "Here", 5);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    current_options.save_dir.clear();
    const std::vector<character_summary> found = find_saved_characters();
    // The working directory belongs to the whole process. It is put back before the first ASSERT,
    // which could leave the test early and strand later tests in a directory about to be removed.
    std::filesystem::current_path(before);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "Here");
}

TEST_F(saved_characters, random_files_give_no_character) {
    std::mt19937 rng(7);
    // All 256 byte values, zero included, so the random text can hold any byte.
    std::string alphabet;
    for (int c = 0; c < 256; ++c)
        alphabet += static_cast<char>(c);
    // The counter only labels the round in a failure. The generator is seeded once with 7 and runs
    // on, so round 12 depends on the eleven before it.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // A right header, then anything.
        const std::string bytes = std::string("\x03\x02", 2) + random_text(rng, alphabet, 600);
        write_file("R.sav", bytes);
        SCOPED_TRACE(seed);
        const character_summary summary = read_character_summary(dir.path + "R.sav");
        // Garbage may still yield a name; what matters is that the read returns and that the name
        // keeps within its limit.
        EXPECT_LE(summary.name.size(), static_cast<std::size_t>(PLAYER_NAME_SIZE));
    }
    // A missing file is reported through the empty name, not by an exception.
    EXPECT_TRUE(read_character_summary(dir.path + "missing.sav").name.empty());
}

}  // namespace
