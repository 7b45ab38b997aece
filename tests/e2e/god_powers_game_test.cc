// A whole game of worshippers who call on their gods' powers from 'a' and see them act, and
// one who renounces the faith.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "religion/ability_use.h"

namespace {

// Each test makes the player a worshipper by writing the fields directly, then types ability keys
// and checks durations, messages, hit points or faith. The ability slots are refreshed last, once
// god, piety and skill are in place. Tests of powers go through type_until, which repeats the
// keys, while the renouncing test types one run of keys for each outcome.
void follow(int god) {
    you.religion = god;
    you.piety = 200;
    you.worshipped[god] = 1;
    you.skills[SKILL_INVOCATIONS] = 15;
    refresh_god_ability_slots();
}

// Types the keys until the check holds or ten tries went by (a power can fail its roll).
template <typename Check>
bool type_until(game_session& game, const std::string& keys, Check check) {
    // The check comes before each try, so if it already holds no key is typed. What a failed try
    // cost or left behind is reset before the next.
    for (int tries = 0; tries < 10 && !check(); ++tries) {
        you.hp = you.hp_max;
        you.magic_points = you.max_magic_points = 20;
        you.piety = 200;
        you.duration[DURATION_BREATH_WEAPON] = 0;
        you.duration[DURATION_EXHAUSTED] = 0;
        game.type(keys);
    }
    // Asked once more so that a success on the tenth try counts.
    return check();
}

}  // namespace

TEST(god_powers_game, okawarus_follower_is_hasted_and_made_mighty) {
    game_session game(7);
    follow(GOD_OKAWARU);
    EXPECT_TRUE(type_until(game, "ab", [] { return you.duration[DURATION_HASTE] > 0; })) << game.screen();
    EXPECT_TRUE(type_until(game, "aa", [] { return you.duration[DURATION_MIGHT] > 0; })) << game.screen();
    // Piety is put back to 200 before each try, so a lower value here comes from the last try
    // alone.
    EXPECT_LT(you.piety, 200);
}

TEST(god_powers_game, sif_munas_follower_channels_magic) {
    game_session game(7);
    follow(GOD_SIF_MUNA);
    you.max_magic_points = 20;
    EXPECT_TRUE(type_until(game, "aa", [] { return was_printed("You channel some magical energy."); }))
        << game.screen();
}

TEST(god_powers_game, lugonus_follower_bends_space_and_is_hurt_by_it) {
    game_session game(7);
    follow(GOD_LUGONU);
    you.hp = you.hp_max = 50;
    EXPECT_TRUE(type_until(game, "ab", [] {
        return was_printed("Space bends around you!") || was_printed("Space bends sharply around you!");
    })) << game.screen();
    EXPECT_LT(you.hp, 50);
}

TEST(god_powers_game, a_follower_renounces_the_faith_after_two_questions) {
    game_session game(7);
    follow(GOD_TROG);
    game.type("aXn");
    EXPECT_TRUE(was_printed("Okay, then.")) << game.screen();
    EXPECT_EQ(you.religion, GOD_TROG);
    game.type("aXYY");
    EXPECT_TRUE(printed_in_order({"Really renounce your faith, foregoing its fabulous benefits?",
                                  "Are you sure you won't change your mind later?", "You have lost your religion!"}))
        << game.screen();
    EXPECT_EQ(you.religion, GOD_NONE);
    // The penance is held under the god left behind, though the religion is already GOD_NONE.
    EXPECT_GT(you.penance[GOD_TROG], 0);
}
