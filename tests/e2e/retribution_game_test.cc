// Seeded games in which a worshipper leaves a god for another at an altar: the deserted god
// answers, then strikes from time to time by its own table as the turns go by. Zin sends his
// plague upon a convert to an evil god, each act working off a little penance until he is
// mollified; Kikubaaqudgha sends Death after a deserter.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "names/god_names.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr unsigned open_start_seed = 1;
// A god strikes about once in 2,000 turns; this leaves room for dozens of acts.
constexpr int most_turns = 80000;

// What the gods send is taken away again, so the turns stay quick and the player alive.
void clear_hostiles() {
    for (monsters& m : current_level.mons) {
        if (m.type == -1 || m.attitude != ATT_HOSTILE)
            continue;
        current_level.monster_grid(m.pos()) = NO_MONSTER;
        m = monsters();
    }
}

// A seasoned fighter of the first god, who steps onto the second god's altar beside it and
// joins there, answering both questions yes.
void convert(game_session& game, int first_god, int second_god) {
    you.experience_level = 14;
    you.experience = 50000000;
    you.hp = you.hp_max = 5000;
    you.religion = first_god;
    you.piety = 60;
    clear_hostiles();
    const direction_key* step = key_towards_free_floor();
    ASSERT_NE(step, nullptr);
    const coord_def altar = (hex_pos(you.grid_pos) + step->direction).cell;
    current_level.feature_grid(altar) = static_cast<dungeon_feature_type>(altar_for_god(second_god));
    game.type(std::string(1, step->key));
    ASSERT_EQ(you.grid_pos, altar) << game.screen();
    game.type("p yY");
    ASSERT_EQ(you.religion, second_god) << game.screen();
    EXPECT_TRUE(printed_in_order({"You have lost your religion!", god_name(second_god) + " welcomes you!"}));
}

// Searches a turn at a time until done says so; the player is kept hale and fed and the new
// god pleased, so that nothing but the angry god's acts ends the game or the religion.
// The number of turns played.
int play_until(game_session& game, const std::function<bool()>& done, std::function<void()> each_turn) {
    int turns = 0;
    for (; turns < most_turns && !done(); ++turns) {
        messages.history.clear();
        game.type("s");
        each_turn();
        clear_hostiles();
        you.hp = you.hp_max;
        you.nutrition = 6000;
        you.piety = 100;
    }
    return turns;
}

TEST(retribution_game, zin_plagues_a_convert_to_makhleb_until_his_penance_is_worked_off) {
    game_session game(open_start_seed);
    convert(game, GOD_ZIN, GOD_MAKHLEB);
    ASSERT_EQ(you.penance[GOD_ZIN], 25);

    bool plague = false;
    bool mollified = false;
    play_until(
        game, [] { return you.penance[GOD_ZIN] == 0; },
        [&] {
            plague = plague || was_printed("Zin sends a plague down upon you!");
            mollified = mollified || was_printed("Zin seems mollified.");
        });
    EXPECT_TRUE(plague);
    EXPECT_TRUE(mollified);
    EXPECT_EQ(you.penance[GOD_ZIN], 0);
    EXPECT_EQ(you.religion, GOD_MAKHLEB);
}

TEST(retribution_game, kikubaaqudgha_unleashes_death_on_a_deserter) {
    game_session game(open_start_seed);
    convert(game, GOD_KIKUBAAQUDGHA, GOD_OKAWARU);
    EXPECT_TRUE(was_printed("Kikubaaqudgha does not appreciate desertion!"));
    EXPECT_EQ(you.penance[GOD_KIKUBAAQUDGHA], 30);

    bool death = false;
    const int penance_before = you.penance[GOD_KIKUBAAQUDGHA];
    play_until(
        game, [&] { return death; }, [&] { death = was_printed("Kikubaaqudgha unleashes Death upon you!"); });
    EXPECT_TRUE(death);
    EXPECT_LT(you.penance[GOD_KIKUBAAQUDGHA], penance_before);
}

}  // namespace
