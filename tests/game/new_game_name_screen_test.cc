/*
 * Checks how a new game gets the player's name: typed, given at the start, remembered from options
 * or picked from the saved characters. check_player_name decides whether a name is acceptable, and
 * name_screen keeps asking until one is, leaving it in you.player_name. Saved characters are real
 * files in a temporary directory that SetUp makes the save directory. Keys are queued before each
 * screen is run, and its text is searched afterwards.
 */
#include "game/new_game_name_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/startup_results.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "save/game/character_file.h"
#include "../support/temp_directory.h"
#include "new_game_screens.h"

namespace {

class name_screen_test : public new_game_screens {
protected:
    void SetUp() override {
        new_game_screens::SetUp();
        current_options.save_dir = dir.path;
        current_options.remember_name = false;
    }

    // Writes a character file by filling the global you and saving it. The final reset matters: a
    // name left in you would count as given at the start, and name_screen would not ask for one.
    // The name is copied into a fixed array and has to fit with its terminator.
    void save_character(const char* name, int experience) {
        you.reset();
        std::strcpy(you.player_name, name);
        std::strcpy(you.class_name_text, "Monk");
        you.species = SPECIES_HUMAN;
        you.experience = experience;
        you.experience_level = 3;
        // The name is joined straight onto the path, so dir.path has to end with a separator.
        ASSERT_TRUE(write_character_file(dir.path + name + ".sav"));
        you.reset();
    }

    temp_directory dir;
};

TEST_F(name_screen_test, names_the_system_or_the_game_cannot_take_are_refused) {
    // Device names are refused in any mix of cases, and lpt already as a beginning, so LPTanything
    // fails too. blank_ok lets an empty name pass, and a single dot with it, but does not help
    // bones.
    const struct { const char* name; bool blank_ok; bool accepted; const char* message; } cases[] = {
        {"Bob", false, true, ""},
        {"Bob-the_2nd. Jr", false, true, ""},
        {"CON", false, false, "gives your OS a headache"},
        {"Prn", false, false, "gives your OS a headache"},
        {"nul", false, false, "gives your OS a headache"},
        {"lpt9", false, false, "gives your OS a headache"},
        {"LPTanything", false, false, "gives your OS a headache"},
        {"bOnEs", true, false, "That's a silly name!"},
        {"", false, false, "That's a silly name!"},
        {"", true, true, ""},
        {".", true, true, ""},
        {"?", false, false, "That's a silly name!"},
        {"..", false, false, "That's a silly name!"},
        {"a/b", false, false, "Alpha-numerics, spaces"},
        {"a\tb", false, false, "Alpha-numerics, spaces"},
        {"\xc3\xa9l", false, false, "Alpha-numerics, spaces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        console_clear();
        // The check takes the name by reference and may change it, as the next test shows, so each
        // call gets its own copy.
        std::string name = c.name;
        EXPECT_EQ(check_player_name(name, c.blank_ok, true), c.accepted);
        EXPECT_TRUE(shows(c.message));
        std::string quiet = c.name;
        // Cleared again, so a message from the first call cannot pass for one from the quiet call.
        console_clear();
        check_player_name(quiet, c.blank_ok, false);
        EXPECT_FALSE(shows("!") || shows("please."));
    }
}

TEST_F(name_screen_test, an_empty_name_takes_the_remembered_one) {
    current_options.remember_name = true;
    current_options.prev_name = "Remembered";
    std::string name;
    EXPECT_TRUE(check_player_name(name, true, false));
    EXPECT_EQ(name, "Remembered");
    // The first call filled the name in. Emptied again, it is refused once blanks are not allowed,
    // even though a remembered name exists.
    name.clear();
    EXPECT_FALSE(check_player_name(name, false, false));
}

TEST_F(name_screen_test, without_saved_characters_the_tutorial_is_offered) {
    // The blanks around the name are dropped before it is stored.
    type("  Ann \r");
    name_screen(true);
    EXPECT_STREQ(you.player_name, "Ann");
    EXPECT_TRUE(shows("press T on the next"));
    EXPECT_TRUE(shows("Press <Enter> to answer this after race and class are chosen."));
    EXPECT_TRUE(shows("What is your name today? "));
}

TEST_F(name_screen_test, a_refused_name_is_asked_again) {
    // Three answers, each ended by Enter: con gets the long refusal, bones the short one, and OK
    // is taken.
    type("con\rbones\rOK\r");
    name_screen(false);
    EXPECT_STREQ(you.player_name, "OK");
    // This hint goes with the argument true, as in the test above.
    EXPECT_FALSE(shows("after race and class"));
    // The shorter refusal leaves nothing of the longer one before it on its line.
    int refusal_rows = 0;
    for (int y = 0; y < console.host.rows(); ++y) {
        std::string row = console.host.row_text(y);
        if (row.find("That's a silly name!") == std::string::npos)
            continue;
        ++refusal_rows;
        // Trailing blanks are cut so that the row can be compared whole. Any rest of the longer
        // refusal would stand to the right of the short one and make the comparison fail.
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, "That's a silly name!");
    }
    EXPECT_EQ(refusal_rows, 1) << screen();
    EXPECT_FALSE(shows("headache")) << screen();
}

TEST_F(name_screen_test, a_saved_character_can_be_chosen_from_the_list) {
    save_character("Zed", 90);
    save_character("Amy", 10);
    // Tab moves to the list and one step down lands on Zed, so Amy is listed first although Zed
    // was saved before her.
    tab();
    down();
    enter();
    name_screen(true);
    EXPECT_STREQ(you.player_name, "Zed");
    EXPECT_TRUE(shows("Or choose an existing character:"));
    EXPECT_TRUE(shows(" Amy, a level 3 Human Monk"));
    EXPECT_FALSE(shows("tutorial"));
}

TEST_F(name_screen_test, a_name_given_at_the_start_is_not_asked_for) {
    // No keys are queued here, so the screen must return without asking.
    std::strcpy(you.player_name, "Given");
    name_screen(true);
    EXPECT_STREQ(you.player_name, "Given");
    EXPECT_FALSE(shows("What is your name"));
    // A refused one is.
    std::strcpy(you.player_name, "nul");
    // Needed now: nul fails the name check, and the screen goes on to ask as if no name had been
    // given.
    type("Fine\r");
    name_screen(true);
    EXPECT_STREQ(you.player_name, "Fine");
}

TEST_F(name_screen_test, the_greeting_names_the_options_file) {
    // Set before the banner is drawn, which puts this text after the words Init file.
    options_file_error = "init.txt <not found>";
    show_welcome_banner();
    EXPECT_TRUE(shows("Hello, welcome to Dungeon Quarn Emberwell Hex 0.3-3 (hexquarn)!"));
    EXPECT_TRUE(shows("Please consult quarn_manual.txt for instructions and legal details."));
    EXPECT_TRUE(shows("Init file init.txt <not found>"));
}

TEST_F(name_screen_test, escape_ends_the_program) {
    // Escape at the name question leaves the program with code 0, so the call runs in a child
    // process and the test run itself goes on.
    console.host.push_char(27);
    EXPECT_EXIT(name_screen(false), testing::ExitedWithCode(0), "");
}

}  // namespace
