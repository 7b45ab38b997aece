#include "game/game_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/game_session.h"
#include "world/level_state.h"
#include "world/player.h"
#include "records/notes.h"
#include "names/feature_display.h"

TEST(game_start, a_restored_name_must_make_a_plain_file_name) {
    const struct {
        const char* name;
        bool usable;
    } rows[] = {
        {"Tester", true},   {"Ann-Marie_2", true},   {"two words", true},  {"", false},
        {".", false},       {"../../etc/x", false},  {"a/b", false},       {"back\\slash", false},
        {"semi;colon", false}, {"line\nbreak", false}, {"bones", false},  {"CON", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(restored_name_is_usable(row.name), row.usable);
    }
}

TEST(game_start, the_start_fills_the_slots_and_keeps_the_name_through_the_second_reading) {
    game_session game(game_session::default_seed, "name = Renamed\n");
    EXPECT_EQ(current_level.item_grid[10][10], NO_ITEM);
    EXPECT_EQ(current_level.monster_grid[10][10], NO_MONSTER);
    EXPECT_EQ(you.glyph_colour, 7);
    EXPECT_STREQ(you.player_name, "Tester");
    EXPECT_TRUE(notes_active());
}

// The second reading of the options file sets the character set again; the command line
// still wins over it, so the map keeps its plain glyphs.
TEST(game_start, the_command_line_holds_over_the_second_reading) {
    game_session game(game_session::default_seed, "char_set = ibm\n", {"-plain"});
    EXPECT_EQ(current_options.char_set, CSET_ASCII);
    const std::string shown = game.screen();
    EXPECT_NE(shown.find('.'), std::string::npos) << shown;
    EXPECT_EQ(shown.find(static_cast<char>(0xF9)), std::string::npos) << shown;
    EXPECT_EQ(shown.find(static_cast<char>(0xB1)), std::string::npos) << shown;
}

namespace {

// The first screen of the fixture game from the default seed, on a console that does or
// does not show the extended glyphs.
std::string first_screen(bool extended_glyphs, const std::string& options,
                         const std::vector<std::string>& command_line) {
    headless_console console(80, 24, headless_console::game_later);
    console.host.failures.output_code_page = !extended_glyphs;
    std::string shown;
    {
        temp_directory dir;
        start_fixture_game(game_session::default_seed, dir.path, options, command_line);
        for (int y = 0; y < console.host.rows(); ++y)
            shown += console.host.row_text(y) + "\n";
        reset_all_globals();
    }
    return shown;
}

bool all_ascii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// A terminal whose locale cannot show code page 437 gets the map of -plain, whatever
// char_set says; the unicode set, which it would not draw, starts too.
TEST(game_start, a_console_without_the_extended_glyphs_draws_the_plain_map) {
    const std::string plain = first_screen(true, "", {"-plain"});
    ASSERT_TRUE(all_ascii(plain)) << plain;
    ASSERT_NE(plain.find('#'), std::string::npos) << plain;
    ASSERT_FALSE(all_ascii(first_screen(true, "char_set = ibm\n", {})));
    for (const char* set : {"ascii", "ibm", "dec", "unicode"}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(first_screen(false, std::string("char_set = ") + set + "\n", {}), plain);
    }
}
