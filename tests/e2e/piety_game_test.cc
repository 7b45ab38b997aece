// A whole game in which a worshipper's deeds reach the god: kills win Trog's favour until his
// first power is announced.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "names/god_names.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// A seed whose first level starts in the open, with floor three steps away in view.
constexpr unsigned open_start_seed = 1;

TEST(piety_game, kills_please_trog_until_his_first_power_is_announced) {
    game_session game(open_start_seed);
    you.religion = GOD_TROG;
    you.piety = 27;
    int kills = 0;
    for (; kills < 8 && you.piety < 30; ++kills) {
        const coord_def start = free_cell_at(2);
        ASSERT_NE(start, you.grid_pos);
        monsters& goblin = place_awake(MONS_GOBLIN, start);
        fight(game, goblin, MONS_GOBLIN, 60);
        ASSERT_EQ(goblin.type, -1) << game.screen();
        you.hp = you.hp_max;
    }
    EXPECT_TRUE(was_printed("Trog accepts your kill.")) << game.screen();
    EXPECT_GE(you.piety, 30);
    EXPECT_TRUE(was_printed("You can now go berserk at will.")) << game.screen();
}

}  // namespace
