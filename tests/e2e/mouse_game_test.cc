// A whole game with the mouse on: moving over a seen monster names it, a right click opens its
// description, and a right click on a cell out of sight says so.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "../support/quiet_level.h"
#include "platform/console_host.h"
#include "ui/message_state.h"
#include "ui/view_geometry.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

class mouse_game : public testing::Test {
protected:
    game_session game{1, "mouse_input = true"};

    void SetUp() override {
        clear_monsters_and_traps();
        messages.history.clear();
    }

    // The mouse on the cell's screen position: a move, or a press of the button.
    void mouse_at(const coord_def& cell, unsigned buttons, bool moved) {
        const coord_def screen = grid_to_view(cell);
        game.host.push_mouse(screen.x - 1, screen.y - 1, buttons, moved);
        game.type("");
    }
};

TEST_F(mouse_game, the_mouse_names_a_seen_monster_and_a_right_click_describes_it) {
    const coord_def cell = (hex_pos(you.position()) + hex_vec(2, 0, -2)).cell;
    current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(67);
    place_test_monster(0, MONS_GOBLIN, cell, BEH_SLEEP);
    game.type("\x12");  // redraw, so the view knows the goblin is seen
    ASSERT_TRUE(see_grid(cell.x, cell.y)) << game.screen();

    mouse_at(cell, 0, true);
    EXPECT_TRUE(printed_starting_with("A goblin")) << game.screen();

    mouse_at(cell, mouse_button_right, false);
    EXPECT_NE(game.screen().find("goblin"), std::string::npos) << game.screen();
    EXPECT_EQ(game.screen().find("Tester the"), std::string::npos) << "the description screen was not shown\n"
                                                                   << game.screen();
    game.type("\x1b");
}

TEST_F(mouse_game, a_right_click_out_of_sight_says_so) {
    coord_def unseen(-1, -1);
    for (int x = 2; x < hex_array_size - 2 && unseen.x < 0; ++x)
        for (int y = 2; y < hex_array_size - 2; ++y) {
            const coord_def cell(x, y);
            if (!see_grid(x, y) && view_geometry.in_view_window(grid_to_view(cell))) {
                unseen = cell;
                break;
            }
        }
    ASSERT_GE(unseen.x, 0);
    const int turns = you.num_turns;
    mouse_at(unseen, mouse_button_right, false);
    EXPECT_TRUE(was_printed("You can't see that place.")) << game.screen();
    EXPECT_EQ(you.num_turns, turns);
}

}  // namespace
