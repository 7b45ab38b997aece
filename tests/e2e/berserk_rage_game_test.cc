// A whole game of a Trog worshipper gone berserk whose melee kills feed the rage.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "religion/ability_use.h"
#include "world/monster_type_ids.h"

namespace {

constexpr const char* rage_grows = "You feel the power of Trog in you as your rage grows.";

// Trog's first power from 'a' until the rage takes hold (the power can fail its roll).
bool go_berserk(game_session& game) {
    for (int tries = 0; tries < 10 && you.duration[DURATION_BERSERK] == 0; ++tries) {
        you.duration[DURATION_EXHAUSTED] = 0;
        you.piety = 200;
        game.type("aa");
    }
    return you.duration[DURATION_BERSERK] > 0;
}

}  // namespace

TEST(berserk_rage_game, a_berserk_trog_worshipper_kills_by_melee_and_rages_on) {
    game_session game(1);
    you.religion = GOD_TROG;
    you.worshipped[GOD_TROG] = 1;
    you.skills[SKILL_INVOCATIONS] = 15;
    refresh_god_ability_slots();
    bool raged_on = false;
    for (int goblin = 0; goblin < 20 && !raged_on; ++goblin) {
        SCOPED_TRACE(goblin);
        you.hp = you.hp_max;
        ASSERT_TRUE(go_berserk(game)) << game.screen();
        you.piety = 200;
        messages.history.clear();
        monsters& m = place_awake(MONS_GOBLIN, free_cell_at(1));
        const int rage_before = you.duration[DURATION_BERSERK];
        const int might_before = you.duration[DURATION_MIGHT];
        game.type(std::string(1, key_towards(m)));
        if (!was_printed(rage_grows)) {
            fight(game, m, MONS_GOBLIN, 10);
            continue;
        }
        raged_on = true;
        EXPECT_TRUE(was_printed("You kill the goblin!")) << game.screen();
        // The kill outgrew the turn's wear on the rage and the might.
        EXPECT_GT(you.duration[DURATION_BERSERK], rage_before);
        EXPECT_GT(you.duration[DURATION_MIGHT], might_before);
        EXPECT_GT(you.duration[DURATION_HASTE], 0);
    }
    EXPECT_TRUE(raged_on);
}
