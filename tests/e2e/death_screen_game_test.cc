// The screen at the prompt after a death: the messages of the death stay in the message window.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "ui/view_geometry.h"
#include "world/monster_type_ids.h"

namespace {

// The rows of the message window, one line each.
std::string message_rows(const game_session& game) {
    std::string rows;
    for (int y = view_geometry.message_origin.y; y < view_geometry.message_origin.y + view_geometry.message_size.y; ++y)
        rows += game.host.row_text(y - 1) + "\n";
    return rows;
}

}  // namespace

TEST(death_screen_game, the_blow_and_the_death_stand_in_the_messages_at_the_prompt) {
    game_session game;
    you.hp = 1;
    place_awake(MONS_OGRE, free_cell_at(1));
    // The prompt after the death waits for a key no test types, so the run stops there.
    current_options.show_more_prompts = true;
    for (int i = 0; i < 10 && you.hp > 0; ++i)
        game.type("s");
    ASSERT_LE(you.hp, 0);
    const std::string rows = message_rows(game);
    EXPECT_NE(rows.find("The ogre hits you"), std::string::npos) << game.screen();
    EXPECT_NE(rows.find("You die..."), std::string::npos) << game.screen();
    EXPECT_NE(rows.find("--more--"), std::string::npos) << game.screen();
    // The view is drawn again: the player and the ogre stand in it.
    std::string view;
    for (int y = view_geometry.view_origin.y; y < view_geometry.view_origin.y + view_geometry.view_size.y; ++y)
        view += game.host.row_text(y - 1).substr(0, static_cast<std::size_t>(view_geometry.view_size.x)) + "\n";
    EXPECT_NE(view.find('@'), std::string::npos) << game.screen();
    EXPECT_NE(view.find('O'), std::string::npos) << game.screen();
}
