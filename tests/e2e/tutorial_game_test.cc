// A tutorial game from the creation screens on: the choice by keys, the first hints as the
// player picks things up and looks around, and the pending hints across a save.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "core/hex_region.h"
#include "describe/tutorial.h"
#include "describe/tutorial_characters.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "names/feature_names.h"
#include "names/species.h"
#include "save/game/save_game.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"

namespace {

// How often the kept tutorial messages hold the fragment.
int times_said(const std::string& fragment) {
    int count = 0;
    for (int i = 0; i < messages.history.total(); ++i)
        if (messages.history.at(i).channel == MSGCH_TUTORIAL &&
            messages.history.at(i).text.find(fragment) != std::string::npos)
            ++count;
    return count;
}

void lay_potion() {
    ASSERT_TRUE(copy_item_to_grid(make_item(ICLASS_POTION, POT_HEALING), you.grid_pos.x, you.grid_pos.y, 1, false));
}

// A floor cell in sight a few steps away becomes a down staircase.
void build_stairs_in_sight() {
    for (const hex_vec& offset : hex_ring(3, 0)) {
        const coord_def c = (hex_pos(you.grid_pos) + offset).cell;
        if (current_level.feature_grid(c) == 67 && see_grid(c.x, c.y)) {
            current_level.feature_grid(c) = feat::stone_stairs_down_i;
            return;
        }
    }
    FAIL() << "no floor in sight three steps away";
}

TEST(tutorial_game, a_hunter_chosen_by_keys_is_taught_once_and_keeps_the_rest_for_later) {
    game_session game(creation_keys{"Tc\x1b"});
    ASSERT_TRUE(tutorial_active());
    EXPECT_EQ(you.species, SPECIES_CENTAUR);
    EXPECT_EQ(you.char_class, CLASS_HUNTER);
    EXPECT_EQ(current_options.tutorial.tutorial_kind, 2);
    EXPECT_TRUE(current_options.auto_list);
    EXPECT_FALSE(current_options.delay_message_clear);

    lay_potion();
    game.type("g");
    EXPECT_EQ(times_said("You have picked up your first potion"), 1);
    lay_potion();
    game.type("g");
    EXPECT_EQ(times_said("You have picked up your first potion"), 1);

    build_stairs_in_sight();
    game.type("s");
    EXPECT_EQ(times_said("are some downstairs."), 1);
    game.type("ss");
    EXPECT_EQ(times_said("are some downstairs."), 1);
    EXPECT_FALSE(tutorial_hint_pending(14));
    // No line of any hint came twice.
    std::set<std::string> lines;
    for (int i = 0; i < messages.history.total(); ++i)
        if (messages.history.at(i).channel == MSGCH_TUTORIAL && !messages.history.at(i).text.empty()) {
            EXPECT_TRUE(lines.insert(messages.history.at(i).text).second) << messages.history.at(i).text;
        }
    const int left = current_options.tutorial.tutorial_hints_left;
    EXPECT_LE(left, 46);

    save_game(false);
    restore_fixture_game(game.dir.path);
    EXPECT_TRUE(tutorial_active());
    EXPECT_EQ(current_options.tutorial.tutorial_kind, 2);
    EXPECT_EQ(current_options.tutorial.tutorial_hints_left, left);
    EXPECT_FALSE(tutorial_hint_pending(1));
    EXPECT_FALSE(tutorial_hint_pending(14));
    EXPECT_TRUE(tutorial_hint_pending(2));
    reset_message_state();
    lay_potion();
    game.type("g");
    EXPECT_EQ(times_said("first potion"), 0);
}

TEST(tutorial_game, an_old_game_without_a_tutorial_file_is_taken_up_without_the_tutorial) {
    game_session game;
    save_game(false);
    std::remove((game.dir.path + "saves/Tester.tut").c_str());
    // Chosen on the screens before the name of the old game was given.
    start_tutorial(1);
    restore_game();
    EXPECT_FALSE(tutorial_active());
}

}  // namespace
