// A tutorial game's intro prompt, its paragraphs on the full description screens, and the
// advice after a death.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "describe/tutorial.h"
#include "names/feature_names.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "ui/message.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"

namespace {

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

std::string tutorial_text() { return channel_text(MSGCH_TUTORIAL); }

void print_history() {
    for (int i = 0; i < messages.history.total(); ++i)
        std::fprintf(stderr, "%s\n", messages.history.at(i).text.c_str());
}

// The Minotaur Berserker, made on the creation screens; Escape at the prompt skips the intro.
TEST(tutorial_screens_game, escape_skips_the_intro_and_v_shows_the_paragraphs) {
    game_session game(creation_keys{"Ta\x1b"});
    ASSERT_TRUE(tutorial_active());
    EXPECT_TRUE(has(tutorial_text(), "Press any key to start the tutorial intro, or Escape to skip it."));
    EXPECT_FALSE(has(game.screen(), "Welcome to Dungeon Quarn!")) << game.screen();
    EXPECT_FALSE(has(tutorial_text(), "To move your character"));

    // The first level's up staircase under the player leads out of the dungeon.
    current_level.feature_grid(you.grid_pos) = feat::stone_stairs_up_i;
    game.type("xv");
    std::string shown = game.screen();
    EXPECT_TRUE(has(shown, "These stairs lead out of the dungeon.")) << shown;
    // The keys ran out on the description screen, which ends the look there.

    const direction_key* step = key_towards_free_floor();
    ASSERT_NE(step, nullptr);
    place_test_monster(first_free_monster_slot(), MONS_SIGMUND, (hex_pos(you.grid_pos) + step->direction).cell,
                       BEH_SLEEP);
    reset_message_state();
    game.type(std::string("x") + step->key + "v");
    shown = game.screen();
    bool noted = false;
    for (int i = 0; i < messages.history.total(); ++i)
        noted = noted || has(messages.history.at(i).text, "(Press <w>v<lightgray> for more information.)");
    EXPECT_TRUE(noted) << message_history_text(20);
    EXPECT_TRUE(has(shown, "These unique adversaries often possess skills")) << shown;
}

TEST(tutorial_screens_game, a_key_at_the_prompt_opens_the_intro) {
    // One key at the prompt, then one for each of the five screens.
    game_session game(creation_keys{"Tb" + std::string(6, ' ')});
    EXPECT_TRUE(has(tutorial_text(), "To move your character, use the numpad;")) << tutorial_text();
    // The last screen closed with the game screen drawn again.
    EXPECT_FALSE(has(game.screen(), "Welcome to Dungeon Quarn!")) << game.screen();
    EXPECT_TRUE(has(game.screen(), "HP:")) << game.screen();
}

TEST(tutorial_screens_game, a_death_in_the_tutorial_ends_with_advice) {
    game_session game(creation_keys{"Tb\x1b"});
    ASSERT_TRUE(tutorial_active());
    current_options.tutorial.tutorial_melee_count = 5;
    // The key that closes the valued inventory the end of the game shows.
    game.host.push_text("\x1b");
    ending_child child([] {
        std::atexit(print_history);
        damage_player(-9999, 0, KILLED_BY_DRAINING);
    });
    EXPECT_EQ(child.exit_code(), 0);
    const std::string said = child.all_written();
    EXPECT_NE(said.find("You die..."), std::string::npos) << said;
    EXPECT_NE(said.find("Condolences! Your character's premature death"), std::string::npos) << said;
    EXPECT_NE(said.find("As a Conjurer"), std::string::npos) << said;
    EXPECT_NE(said.find("See you next game!"), std::string::npos) << said;
}

}  // namespace
