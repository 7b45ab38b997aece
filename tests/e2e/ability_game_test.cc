// A whole game of a worshipper of Trog: the ability menu from 'a', and Berserk from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/game_session.h"
#include "../support/keys_when_asked.h"
#include "../support/printed_messages.h"
#include "names/god_names.h"
#include "religion/ability_use.h"

namespace {

bool shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

}  // namespace

TEST(ability_game, a_worshipper_of_trog_goes_berserk_from_the_ability_menu) {
    game_session game;
    you.religion = GOD_TROG;
    you.piety = 100;
    you.worshipped[GOD_TROG] = 1;
    // The fields above are written directly, without joining the god in play, so the slots are
    // refreshed by hand; the test then expects Berserk at 'a' and Renounce Religion at 'X'.
    refresh_god_ability_slots();
    const int turns = you.num_turns;

    std::vector<std::string> screens;
    {
        const keys_when_asked keys(game.host, "a?a", &screens);
        run_one_cycle();
    }
    // The third screen is the one up when the last 'a' is asked for, after '?' has listed the
    // abilities; with fewer screens the index below would run past the end.
    ASSERT_GE(screens.size(), 3u);
    const std::string& menu = screens[2];
    EXPECT_TRUE(shows(menu, "  Ability                           Cost                    Success")) << menu;
    EXPECT_TRUE(shows(menu, "Burn Books")) << menu;
    EXPECT_TRUE(shows(menu, "Invocations - ")) << menu;
    EXPECT_TRUE(shows(menu, "a - Berserk")) << menu;
    EXPECT_TRUE(shows(menu, "X - Renounce Religion")) << menu;
    // A missing text gives npos, the largest value, so this order means something only because
    // Burn Books was found above.
    EXPECT_LT(menu.find("Invocations - "), menu.find("Burn Books"));

    EXPECT_FALSE(was_printed("You fail to use your ability."));
    EXPECT_GT(you.duration[DURATION_BERSERK], 0);
    EXPECT_GT(you.num_turns, turns);
    // Berserk: no other ability while it lasts.
    game.type("a");
    EXPECT_TRUE(was_printed("You are too berserk!"));
}
