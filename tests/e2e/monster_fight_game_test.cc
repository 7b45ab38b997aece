// Whole games in which monsters take their turns: a goblin closes in and fights, an ogre kills
// a weak character, and a new game starts with no monster in sight.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {


bool said(const std::string& text) {
    for (const std::string& line : printed_messages())
        if (line == text)
            return true;
    return false;
}

monsters& place_awake(int type, const coord_def& cell) {
    monsters& m = place_test_monster(first_free_monster_slot(), type, cell, BEH_SEEK);
    m.foe = FOE_PLAYER;
    m.energy = 70;
    return m;
}

// The direction key of a step onto the monster beside the player, or 0.
char key_towards(const monsters& m) {
    for (const direction_key& row : direction_keys)
        if ((hex_pos(you.grid_pos) + row.direction).cell == m.pos())
            return row.key;
    return 0;
}

// Fights until the monster dies: waits while it comes, strikes once it stands beside the player.
void fight(game_session& game, monsters& m, int type, int rounds) {
    for (int i = 0; i < rounds && m.type == type; ++i) {
        const char key = key_towards(m);
        game.type(std::string(1, key ? key : 's'));
    }
}

}  // namespace

TEST(monster_fight_game, no_monster_is_in_sight_of_a_new_character) {
    for (unsigned seed : {31u, 7u, 12u}) {
        SCOPED_TRACE(seed);
        game_session game(seed);
        for (const monsters& m : current_level.mons) {
            if (m.type != -1 && !monster_type_flag(m.type, mf_inanimate)) {
                EXPECT_FALSE(see_grid(m.pos()) && hex_distance(m.pos(), you.grid_pos) <= 8) << m.type;
            }
        }
    }
}

// A seed whose first level starts in the open, with floor three steps away in view.
constexpr unsigned open_start_seed = 1;

TEST(monster_fight_game, a_goblin_closes_in_and_dies_by_the_seeded_draws) {
    game_session game(open_start_seed);
    const coord_def start = free_cell_at(3);
    ASSERT_NE(start, you.grid_pos);
    monsters& goblin = place_awake(MONS_GOBLIN, start);
    game.type("s");
    EXPECT_LT(hex_distance(goblin.pos(), you.grid_pos), 3);
    fight(game, goblin, MONS_GOBLIN, 60);
    EXPECT_EQ(goblin.type, -1);
    EXPECT_TRUE(said("You kill the goblin!")) << game.screen();
    EXPECT_EQ(you.kills->categories[kc_you].kinds.count({MONS_GOBLIN, km_none}), 1u);
    EXPECT_EQ(you.global_info.kills[0], 1);
}

TEST(monster_fight_game, an_ogre_kills_a_weak_character_and_the_score_names_it) {
    temp_directory dir;
    ending_child child([&] {
        headless_console console(80, 24, headless_console::game_later);
        start_fixture_game(game_session::default_seed, dir.path);
        you.hp = you.hp_max = 3;
        place_awake(MONS_OGRE, free_cell_at(1));
        for (int i = 0; i < 40; ++i) {
            // Escape closes the valued inventory the end of the game shows.
            console.host.push_text("s\x1b");
            try {
                run_one_cycle();
            } catch (const headless_input_exhausted&) {
            }
        }
    });
    EXPECT_EQ(child.exit_code(), 0) << child.all_written();
    std::ifstream scores(dir.path + "saves/scores");
    std::stringstream text;
    text << scores.rdbuf();
    EXPECT_NE(text.str().find("ogre"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Tester"), std::string::npos) << text.str();
}
