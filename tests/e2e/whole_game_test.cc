// A whole game on the headless console: the start with a fixture character, the information
// commands typed as keys, commands applied directly, and quitting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "../support/temp_directory.h"
#include "core/hex_geometry.h"
#include "world/level_state.h"
#include "core/game_state.h"
#include "world/player.h"
#include "records/notes.h"

TEST(whole_game, a_new_game_starts_greeted_on_its_level) {
    game_session game;
    EXPECT_TRUE(game_state.game_started);
    EXPECT_TRUE(was_printed("Welcome, Tester the Human Fighter."));
    EXPECT_NE(game.screen().find("Tester"), std::string::npos) << game.screen();
    ASSERT_EQ(note_list.size(), 2u);
    EXPECT_EQ(note_list[0].name, "Tester, the Human Fighter, began the quest for the Orb.");
    EXPECT_EQ(note_list[1].name, "HP: 18/18 MP: 1/1");
    EXPECT_EQ(you.glyph, '@');
    // The first level was built from the seed, and the player came down its first staircase.
    EXPECT_EQ(current_level.feature_grid(you.grid_pos), 86);
}

TEST(whole_game, information_keys_show_their_lines_and_take_no_time) {
    game_session game;
    const int turns_before = you.global_info.turns;
    game.type("V");
    EXPECT_TRUE(was_printed("This is Dungeon Quarn Emberwell Hex 0.3-3 (hexquarn) (Nov 19 2007)."));
    EXPECT_TRUE(was_printed("Features: Stash-tracking, Lua user scripts, Glob patterns and Sound support"));
    game.type("C");
    EXPECT_TRUE(was_printed("You are a level 1 Human Fighter."));
    // The equipment lists are not kept in the history; the message window shows them.
    game.type("(");
    EXPECT_NE(game.screen().find("Current   :     empty hands"), std::string::npos) << game.screen();
    game.type("[");
    EXPECT_NE(game.screen().find("Armour  :     none"), std::string::npos) << game.screen();
    game.type("\"");
    EXPECT_NE(game.screen().find("Amulet     :     none"), std::string::npos) << game.screen();
    game.type("G");
    EXPECT_NE(game.screen().find("Unknown command."), std::string::npos) << game.screen();
    // Each key was one command cycle, counted in the statistics though no time passed.
    EXPECT_EQ(you.global_info.turns, turns_before + 6);
    EXPECT_FALSE(you.turn_is_over);
}

TEST(whole_game, commands_apply_without_the_key_map) {
    game_session game;
    EXPECT_TRUE(game.apply(cmd_search_one_turn));
    EXPECT_TRUE(you.held_still);
    EXPECT_FALSE(game.apply(cmd_version));
    EXPECT_FALSE(game.apply(cmd_char_dump));
    EXPECT_TRUE(was_printed("Char dumped successfully."));
    EXPECT_TRUE(std::filesystem::exists(game.dir.path + "morgue/Tester.txt"));
}

TEST(whole_game, quitting_asks_for_yes_in_any_case) {
    {
        game_session game;
        game.type("Qy\r");
        EXPECT_TRUE(was_printed("Okay, then."));
        EXPECT_TRUE(game_state.game_started);
    }
    // The child ends the program, so its session never removes its folder: the folder is made
    // inside one of ours, which is removed.
    temp_directory outer;
    ending_child child([&outer] {
        setenv("TEST_TMPDIR", outer.path.c_str(), 1);
        game_session game;
        // Escape closes the valued inventory the end of the game shows.
        game.type("QyEs\r\x1b");
    });
    int code = -1;
    for (int tries = 0; tries < 12 && code == -1; ++tries)
        code = child.exit_code();
    EXPECT_EQ(code, 0);
}

TEST(whole_game, a_direction_key_walks_the_player_onto_the_floor_beside_it) {
    game_session game;
    const direction_key* row = key_towards_free_floor();
    ASSERT_NE(row, nullptr) << "no floor next to the start";
    SCOPED_TRACE(row->key);
    const coord_def target = (hex_pos(you.grid_pos) + row->direction).cell;
    game.type(std::string(1, row->key));
    EXPECT_EQ(you.grid_pos, target);
}
