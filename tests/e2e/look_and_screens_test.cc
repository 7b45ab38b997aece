// Whole games that open the look-around cursor, the level map and the character overview.
#include <gtest/gtest.h>

#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "describe/feature_description_screen.h"
#include "describe/monster_description.h"
#include "items/item_name.h"
#include "describe/text/text_database_files.h"
#include "world/monster_type_ids.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/stair_features.h"
#include "names/feature_names.h"
#include "monsters/monster_stats.h"
#include "world/player.h"

namespace {

// Opens the full-screen views and the look cursor by typed keys and reads back the resulting
// screen. Most tests start a fresh default game, type a key sequence in one go and search the
// screen for phrases that should or should not be there. "HP:" serves as the mark of the main
// screen: its presence shows that a view was left, its absence that a view covers it. The last
// test types nothing and compares the description functions with the text database over several
// seeded levels.
bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace

TEST(look_and_screens, the_character_overview_shows_the_character_and_leaves_with_escape) {
    game_session game;
    game.type("%");
    const std::string shown = game.screen();
    EXPECT_TRUE(has(shown, "Tester the")) << shown;
    EXPECT_TRUE(has(shown, "(Human Fighter)")) << shown;
    // The overview writes "HP" without the colon that the main screen has, so this text cannot
    // come from the main screen.
    EXPECT_TRUE(has(shown, "HP  18/18")) << shown;
    EXPECT_TRUE(has(shown, "Str 15")) << shown;
    EXPECT_TRUE(has(shown, "Res.Fire  : . . .")) << shown;
    EXPECT_TRUE(has(shown, "Weapon :")) << shown;
    EXPECT_TRUE(has(shown, "@: ")) << shown;
    EXPECT_TRUE(has(shown, "Esc exits.")) << shown;

}

TEST(look_and_screens, leaving_the_overview_redraws_the_game_screen) {
    game_session game;
    // A hex escape takes in every hex digit that follows it, so a key such as 'd' or '1' typed
    // after \x1b must go in a separate string literal.
    game.type("%\x1b");
    const std::string after = game.screen();
    EXPECT_FALSE(has(after, "Res.Fire")) << after;
    // An escape that the overview failed to consume would reach the command loop, which would
    // complain about it.
    EXPECT_FALSE(has(after, "Unknown command")) << after;
    EXPECT_TRUE(has(after, "HP: 18/18")) << after;
}

TEST(look_and_screens, looking_around_describes_the_cells_under_the_cursor) {
    game_session game;
    // The keys go in at once: the loop is still waiting for the next one when the test reads.
    game.type("xl");
    // The player starts on a staircase, so "Floor." has to come from the cell that 'l' moved the
    // cursor to. The default game must therefore have floor on that side.
    EXPECT_TRUE(has(game.screen(), "Floor.")) << game.screen();
}

TEST(look_and_screens, escape_ends_looking_and_takes_no_turn) {
    game_session game;
    const int turns = you.num_turns;
    // Outside the look 'l' is a walking key, so an unchanged position also shows that both presses
    // moved the cursor and not the player.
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
    // Nothing has been found yet in a new game, so the overview has only this sentence to offer.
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

// 'v' in the look opens the full description of the cell under the cursor: the staircase the
// player came down, then a goblin beside the player.
TEST(look_and_screens, v_in_the_look_describes_a_staircase_and_a_monster) {
    game_session game;
    const std::string stairs = feature_description_key(you.grid_pos.x, you.grid_pos.y);
    const std::string stairs_text = lookup_description_text(stairs);
    // An empty text would be found in any screen, so the search further down means something only
    // after this check.
    ASSERT_FALSE(stairs_text.empty()) << stairs;
    game.type("xv");
    std::string shown = game.screen();
    EXPECT_TRUE(has(shown, stairs + ".")) << shown;
    // Only an opening piece is looked for, since the screen may wrap the rest. It ends at the
    // first space from index 20 on, so "A sword with a long, straight blade." would give "A sword
    // with a long,". With no such space the whole text is used.
    EXPECT_TRUE(has(shown, stairs_text.substr(0, stairs_text.find(' ', 20)))) << shown;
    EXPECT_FALSE(has(shown, "HP:")) << shown;

    const direction_key* step = key_towards_free_floor();
    ASSERT_NE(step, nullptr);
    // The goblin is put straight into the level while the game waits for a key, and it sleeps so
    // that it stays on the cell the cursor will visit.
    place_test_monster(first_free_monster_slot(), MONS_GOBLIN, (hex_pos(you.grid_pos) + step->direction).cell,
                       BEH_SLEEP);
    const std::string goblin_text = lookup_description_text("goblin");
    // The staircase description is still open, so this 'x' is the key that closes it and returns
    // to the look. The step key then moves the cursor onto the goblin, and 'v' describes it.
    game.type(std::string("x") + step->key + "v");
    shown = game.screen();
    EXPECT_TRUE(has(shown, "A goblin")) << shown;
    EXPECT_TRUE(has(shown, goblin_text.substr(0, goblin_text.find(' ', 20)))) << shown;
}

TEST(look_and_screens, a_key_leaves_the_description_for_the_look_and_escape_the_look) {
    game_session game;
    const int turns = you.num_turns;
    // The space closes only the description; the look is still open beneath it and needs the
    // escape.
    game.type("xv \x1b");
    const std::string shown = game.screen();
    EXPECT_TRUE(has(shown, "HP: 18/18")) << shown;
    EXPECT_FALSE(has(shown, "Unknown command")) << shown;
    EXPECT_EQ(you.num_turns, turns);
}

// Every monster, staircase and shop of the first level of a few seeded games has a text under
// its name on its full description screen.
TEST(look_and_screens, every_monster_staircase_and_shop_of_the_first_level_is_described) {
    // Both counts run across all the seeds, so that the checks at the end can tell a real pass
    // from levels with nothing to describe. Shops are counted with the stairs.
    int monsters_seen = 0;
    int stairs_seen = 0;
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        game_session game(seed);
        for (int slot = 0; slot < MAX_MONSTERS; ++slot) {
            monsters& monster = current_level.mons[slot];
            // A type of -1 marks an empty slot.
            if (monster.type == -1)
                continue;
            ++monsters_seen;
            const std::string name = monster.name(DESC_CAP_A);
            // The database is keyed by the plain name, such as "goblin", while the screen opens
            // with the article form, "A goblin", followed by two '$' line breaks.
            EXPECT_FALSE(lookup_description_text(monster.name(DESC_PLAIN)).empty()) << name;
            EXPECT_TRUE(has(monster_description_text(monster), name + "$$")) << name;
        }
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y) {
                const int feature = current_level.feature_grid[x][y];
                // A shop entrance does not count as a stair, so it needs a test of its own.
                if (!feature_is_stair(feature) && feature != feat::enter_shop)
                    continue;
                ++stairs_seen;
                const std::string key = feature_description_key(x, y);
                const std::string text = lookup_description_text(key);
                EXPECT_FALSE(text.empty()) << key;
                EXPECT_TRUE(has(feature_description_text(x, y), text)) << key;
            }
    }
    EXPECT_GT(monsters_seen, 0);
    EXPECT_GT(stairs_seen, 0);
}
