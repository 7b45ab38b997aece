// Whole games that open the look-around cursor, the level map and the character overview.
#include <gtest/gtest.h>

#include "../support/game_session.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "monsters/monster_stats.h"
#include "world/player.h"

namespace {

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace

TEST(look_and_screens, the_character_overview_shows_the_character_and_leaves_with_escape) {
    game_session game;
    game.type("%");
    const std::string shown = game.screen();
    EXPECT_TRUE(has(shown, "Tester the")) << shown;
    EXPECT_TRUE(has(shown, "(Human Fighter)")) << shown;
    EXPECT_TRUE(has(shown, "HP  18/18")) << shown;
    EXPECT_TRUE(has(shown, "Str 15")) << shown;
    EXPECT_TRUE(has(shown, "Res.Fire  : . . .")) << shown;
    EXPECT_TRUE(has(shown, "Weapon :")) << shown;
    EXPECT_TRUE(has(shown, "@: ")) << shown;
    EXPECT_TRUE(has(shown, "Esc exits.")) << shown;

}

TEST(look_and_screens, leaving_the_overview_redraws_the_game_screen) {
    game_session game;
    game.type("%\x1b");
    const std::string after = game.screen();
    EXPECT_FALSE(has(after, "Res.Fire")) << after;
    EXPECT_FALSE(has(after, "Unknown command")) << after;
    EXPECT_TRUE(has(after, "HP: 18/18")) << after;
}

TEST(look_and_screens, looking_around_describes_the_cells_under_the_cursor) {
    game_session game;
    // The keys go in at once: the loop is still waiting for the next one when the test reads.
    game.type("xl");
    EXPECT_TRUE(has(game.screen(), "Floor.")) << game.screen();
}

TEST(look_and_screens, escape_ends_looking_and_takes_no_turn) {
    game_session game;
    const int turns = you.num_turns;
    const coord_def at = you.grid_pos;
    game.type("xll\x1b");
    EXPECT_FALSE(has(game.screen(), "Unknown command")) << game.screen();
    EXPECT_EQ(you.num_turns, turns);
    EXPECT_EQ(you.grid_pos, at);
}

TEST(look_and_screens, the_level_map_shows_the_remembered_level_and_leaves_on_escape) {
    game_session game;
    game.type("X");
    const std::string map = game.screen();
    EXPECT_TRUE(has(map, "@")) << map;
    EXPECT_TRUE(has(map, "Level 1 of the Dungeon")) << map;
    EXPECT_FALSE(has(map, "HP:")) << map;
}

TEST(look_and_screens, escape_leaves_the_level_map) {
    game_session game;
    game.type("X\x1b");
    EXPECT_TRUE(has(game.screen(), "HP: 18/18")) << game.screen();
}

TEST(look_and_screens, the_dungeon_overview_opens_on_its_key) {
    game_session game;
    game.type("O");
    const std::string shown = game.screen();
    EXPECT_TRUE(has(shown, "Overview of the Dungeon")) << shown;
    EXPECT_TRUE(has(shown, "discovered anything interesting")) << shown;
    EXPECT_FALSE(has(shown, "HP:")) << shown;
}

TEST(look_and_screens, escape_leaves_the_dungeon_overview) {
    game_session game;
    game.type("O\x1b");
    const std::string after = game.screen();
    EXPECT_FALSE(has(after, "Overview of the Dungeon")) << after;
    EXPECT_FALSE(has(after, "Unknown command")) << after;
    EXPECT_TRUE(has(after, "HP: 18/18")) << after;
}
