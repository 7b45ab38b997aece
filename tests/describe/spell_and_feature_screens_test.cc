// The spell and feature description screens, on databases built from texts of the test's own.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/temp_directory.h"
#include "describe/feature_description_screen.h"
#include "describe/spell_description.h"
#include "describe/text/text_database_files.h"
#include "names/feature_names.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "ui/keymap.h"
#include "world/level_state.h"

namespace {

class described_screens : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        std::filesystem::create_directories(data.path + "descript");
        // In each text a line of %%%% opens an entry, the next line is its key and the rest is its
        // body, so "A rock wall" leads to "Rough rock." plus its newline. Four of the six files
        // are left empty.
        const std::string texts[][2] = {
            {"features", "%%%%\nA shop\nA trader's door.\n%%%%\nA rock wall\nRough rock.\n"},
            {"items", ""},
            {"monsters", ""},
            {"spells", "%%%%\nMagic Dart\nA dart of raw magic.\n"},
            {"shout", ""},
            {"speak", ""}};
        for (const auto& text : texts)
            std::ofstream(data.path + "descript/" + text[0] + ".txt") << text[1];
        // Both directories are set before open_text_databases(), which takes no path and so
        // depends on these globals.
        startup_environment.data_dir = data.path;
        current_options.save_dir = saves.path;
        open_text_databases();
    }

    temp_directory data;
    temp_directory saves;
};

TEST_F(described_screens, a_spell_shows_its_text_or_the_warning) {
    // The title and the body are joined by "$$", and the body keeps its final newline.
    EXPECT_EQ(spell_description_text("Magic Dart"), "Magic Dart$$A dart of raw magic.\n");
    EXPECT_EQ(spell_description_text("Unwritten Spell"),
              "Unwritten Spell$$This spell has no description. Casting it may therefore be unwise. "
              "Please file a bug report.");
}

TEST_F(described_screens, the_spell_screen_waits_for_one_key) {
    headless_console console;
    open_text_databases();
    // Two keys are queued to count what the screen reads: it takes 'a', so getch() must return
    // 'b'. A screen that did not wait would leave 'a' there.
    console.host.push_text("ab");
    describe_spell(0);
    EXPECT_EQ(getch(), 'b');
    // The "$$" after the title becomes two line breaks, which puts the body on row 2.
    EXPECT_NE(console.host.row_text(2).find("This spell has no description."), std::string::npos)
        << console.host.row_text(2);
}

TEST_F(described_screens, a_feature_is_looked_up_by_its_description_and_a_shop_by_one_key) {
    current_level.feature_grid[30][30] = feat::rock_wall;
    EXPECT_EQ(feature_description_key(30, 30), "A rock wall");
    // The shown title ends in a full stop that the lookup key lacks.
    EXPECT_EQ(feature_description_text(30, 30), "A rock wall.$$Rough rock.\n");
    current_level.feature_grid[30][30] = feat::enter_shop;
    EXPECT_EQ(feature_description_key(30, 30), "A shop");
    EXPECT_NE(feature_description_text(30, 30).find("$$A trader's door.\n"), std::string::npos);

    headless_console console;
    open_text_databases();
    current_level.feature_grid[30][30] = feat::rock_wall;
    // The queued space answers the key wait, so the call can return.
    console.host.push_text(" ");
    describe_feature_fully(30, 30);
    EXPECT_EQ(console.host.row_text(0).substr(0, 12), "A rock wall.");
    EXPECT_EQ(console.host.row_text(2).substr(0, 11), "Rough rock.");
}

}  // namespace
