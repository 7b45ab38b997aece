// A seeded game in which a trained caster casts Repel Missiles with the cast command, is told so,
// and waits until the spell warns and wears off.
#include <gtest/gtest.h>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "magic/spell_letters.h"
#include "names/skill_names.h"

namespace {

constexpr int repel_missiles = 83;
constexpr unsigned open_start_seed = 1;

TEST(self_enchantment_game, repel_missiles_is_cast_then_warns_and_wears_off) {
    game_session game{open_start_seed};
    you.hp = you.hp_max = 500;
    you.intel = you.max_intel = 30;
    for (const int skill : {SKILL_SPELLCASTING, SKILL_ENCHANTMENTS, SKILL_AIR_MAGIC})
        you.skills[skill] = 27;
    you.magic_points = you.max_magic_points = 20;
    add_known_spell(repel_missiles);
    game.type("Za");
    ASSERT_NE(game.screen().find("You feel protected from missiles."), std::string::npos) << game.screen();
    EXPECT_GT(you.duration[DURATION_REPEL_MISSILES], 0);
    EXPECT_LT(you.magic_points, 20);
    for (int turn = 0; turn < 150 && you.duration[DURATION_REPEL_MISSILES] > 0; ++turn)
        game.type("s");
    EXPECT_EQ(you.duration[DURATION_REPEL_MISSILES], 0);
    EXPECT_NE(game.screen().find("You feel less protected from missiles."), std::string::npos) << game.screen();
    EXPECT_TRUE(printed_in_order({"You feel protected from missiles.", "Your repel missiles spell is about to expire...",
                                  "You feel less protected from missiles."}))
        << game.screen();
}

}  // namespace
