// The chaos god's good and bad ladders: seeds chosen by their first draws reach each step, which
// is checked by its words and its effect; an undead player is passed over by the steps that
// distort and drain; the mood turns over within its byte after an act.
#include "religion/xom_acts.h"

#include <string>
#include <vector>

#include "../support/seeded_draws.h"
#include "chaos_god_level.h"
#include "core/place.h"
#include "magic/chaos_acts.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

using texts = std::vector<std::string>;

// random2 (n) above k: the step is passed over; at most k: it is taken.
constexpr expected_draw pass(int n, int k) { return {n, k + 1, n - 1}; }
// The last two numbers are the lowest and highest draw accepted: take(10, 3) wants 0 to 3 from
// random2(10), and pass(10, 3) wants 4 to 9.
constexpr expected_draw take(int n, int k) { return {n, 0, k}; }

// Both ladders can print this text, the good one at its better body and the bad one at its twisted
// body, so the tests share it.
constexpr const char* distortion = "Your body is suffused with distortional energy.";

class xom_acts_test : public chaos_god_level {};

// random2(1) can give nothing but 0, which is within the first step's limit, so the result must be
// the same for every seed. Twenty seeds check that no other draw gets in the way.
TEST_F(xom_acts_test, severity_one_always_takes_the_first_step_of_each_ladder) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        forget_printed();
        EXPECT_TRUE(xom_good_act(1));
        EXPECT_TRUE(first_said_from(xom_good_1));
        // Seeding again gives the bad ladder the same draws as the good one, whatever the good act
        // used up.
        seed_rng(seed);
        forget_printed();
        EXPECT_TRUE(xom_bad_act(1));
        EXPECT_TRUE(first_said_from(xom_bad_1));
    }
}

TEST_F(xom_acts_test, the_good_ladder_reaches_each_step_with_its_words) {
    const struct {
        const char* name;
        // One draw is listed for each step tried. The last row ends with pass(10, 8) and no take,
        // because random2(10) never exceeds 9 and so cannot pass a limit of 9. In the row with
        // nobody in view, step 6 is taken but finds no monster, and the ladder goes on to step 7.
        std::vector<expected_draw> draws;
        xom_text_set words;
    } steps[] = {
        {"a favour", {take(10, 1)}, xom_good_1},
        {"temporary helpers", {pass(10, 1), pass(10, 2), take(10, 3)}, xom_good_3},
        {"a gift", {pass(10, 1), pass(10, 2), pass(10, 3), take(10, 4)}, xom_gift_words},
        {"a servant", {pass(10, 1), pass(10, 2), pass(10, 3), pass(10, 4), take(10, 5)}, xom_good_5},
        {"a gift, with nobody in view to change",
         {pass(10, 1), pass(10, 2), pass(10, 3), pass(10, 4), pass(10, 5), take(10, 6), take(10, 7)},
         xom_gift_words},
        {"a better body",
         {pass(10, 1), pass(10, 2), pass(10, 3), pass(10, 4), pass(10, 5), pass(10, 6), pass(10, 7), take(10, 8)},
         xom_good_8},
        {"a lasting servant",
         {pass(10, 1), pass(10, 2), pass(10, 3), pass(10, 4), pass(10, 5), pass(10, 6), pass(10, 7), pass(10, 8)},
         xom_good_9},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Helpers left from an earlier row would be in view and could be changed at step 6, so
        // each row starts on an empty level.
        clear_level(feat_floor);
        // The seeding comes after the level is prepared, so that the act itself uses the chosen
        // draws.
        seed_with_draws(step.draws);
        forget_printed();
        EXPECT_TRUE(xom_good_act(10));
        EXPECT_TRUE(said_from(step.words)) << testing::PrintToString(printed());
        // The comparison works both ways: the better body must print the distortion, and the other
        // steps must not.
        EXPECT_EQ(was_printed(distortion), step.words == xom_good_8);
    }
}

TEST_F(xom_acts_test, demons_come_as_helpers_and_servants) {
    seed_with_draws({pass(10, 1), pass(10, 2), take(10, 3)});
    xom_good_act(10);
    EXPECT_GE(live_monsters(), 2);
    for (const monsters& m : current_level.mons) {
        // A type of -1 marks an unused monster slot, which has no attitude worth checking.
        if (m.type != -1) {
            EXPECT_EQ(m.attitude, ATT_FRIENDLY);
        }
    }
}

TEST_F(xom_acts_test, a_servant_with_no_cell_to_come_to_is_a_puff_of_smoke) {
    // The whole level is filled with feature 1 and floor is put back under the player alone, which
    // leaves no neighbouring cell for the servant.
    clear_level(1);
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(feat_floor);
    seed_with_draws({pass(10, 1), pass(10, 2), pass(10, 3), pass(10, 4), take(10, 5)});
    // The step was taken, yet the act reports false because nobody came. The exact list below also
    // shows that the god's own words are left out.
    EXPECT_FALSE(xom_good_act(10));
    EXPECT_EQ(printed(), (texts{"You see a puff of smoke."}));
    EXPECT_EQ(live_monsters(), 0);
}

TEST_F(xom_acts_test, the_spell_step_casts_through_the_player) {
    // The spell index random2 (10) of 0 is Blink.
    seed_with_draws({pass(10, 1), take(10, 2), {10, 0, 0}});
    // The position is copied before the act, since the Blink changes you.grid_pos itself.
    const coord_def start = you.grid_pos;
    EXPECT_TRUE(xom_good_act(10));
    EXPECT_EQ(printed().front(), "Xom's power flows through you!");
    EXPECT_NE(you.grid_pos, start);
}

TEST_F(xom_acts_test, a_natural_monster_in_view_is_changed_and_an_unnatural_one_is_not) {
    // The reference stays tied to monster slot 0, and the change rewrites that slot, so it shows
    // the new type afterwards.
    monsters& goblin = make(0, MONS_GOBLIN);
    seed_with_draws({pass(10, 1), pass(10, 2), pass(10, 3), pass(10, 4), pass(10, 5), take(10, 6)});
    EXPECT_TRUE(xom_good_act(10));
    EXPECT_TRUE(first_said_from(xom_polymorph));
    EXPECT_NE(goblin.type, MONS_GOBLIN);

    clear_level(feat_floor);
    make(0, MONS_IMP);
    seed_with_draws({pass(10, 1), pass(10, 2), pass(10, 3), pass(10, 4), pass(10, 5), take(10, 6)});
    forget_printed();
    // A monster in view ends the ladder at this step even when it cannot be changed: the act is
    // silent and returns false. With nobody in view the ladder would go on to the next step
    // instead.
    EXPECT_FALSE(xom_good_act(10));
    EXPECT_TRUE(printed().empty());
    EXPECT_EQ(current_level.mons[0].type, MONS_IMP);
}

TEST_F(xom_acts_test, divine_lightning_strikes_only_in_danger_and_protects_the_weak) {
    // Severity 12 is needed to get this far. At 10 the draw never exceeds 9, so step 9 could not
    // be passed; at 12 a draw of 10 or 11 passes it.
    const std::vector<expected_draw> to_the_last_step = {
        pass(12, 1), pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5),
        pass(12, 6), pass(12, 7), pass(12, 8), pass(12, 9), take(12, 10)};
    seed_with_draws(to_the_last_step);
    // The step is reached, but out of danger it does nothing, prints nothing and reports false.
    EXPECT_FALSE(xom_good_act(12));
    EXPECT_TRUE(printed().empty());

    // No experience at all is always danger; 1 hit point is below any random2 (201) but 0.
    you.experience = 0;
    // Set before the seeding, so that the low hit points are in place when the act begins.
    set_hit_points(1, true);
    seed_with_draws(to_the_last_step);
    EXPECT_TRUE(xom_good_act(12));
    EXPECT_TRUE(printed_in_order({"The area is suffused with divine lightning!", "Your divine protection wanes."}));
    // The protection is taken away again once the strike is over, and the single hit point shows
    // that it held.
    EXPECT_EQ(you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION], 0);
    EXPECT_EQ(you.hp, 1);
}

TEST_F(xom_acts_test, the_bad_ladder_reaches_each_step_with_its_words) {
    const struct {
        const char* name;
        // A range that covers the whole die, such as {4, 0, 3}, holds the place of a draw whose
        // result does not matter. Narrow ones such as {3, 1, 1} pin the outcome that the row
        // checks.
        std::vector<expected_draw> draws;
        xom_text_set words;
        // The text printed by the effect itself, after the god's words; null where the row checks
        // the words alone.
        const char* then;
    } steps[] = {
        {"mischief", {take(12, 2)}, xom_bad_1, nullptr},
        {"capriciousness", {pass(12, 2), take(12, 3)}, xom_bad_2, nullptr},
        {"a lost stat", {pass(12, 2), pass(12, 3), take(12, 4), {4, 0, 3}, {3, 1, 1}, {3, 0, 0}}, xom_bad_3,
         "You feel weakened."},
        {"more capriciousness", {pass(12, 2), pass(12, 3), pass(12, 4), take(12, 5)}, xom_bad_2, nullptr},
        {"a twisted body", {pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5), take(12, 6)}, xom_bad_5, distortion},
        {"agony",
         {pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5), pass(12, 6), take(12, 7), take(12, 8), {4, 0, 3},
          {4, 1, 3}},
         xom_bad_7, "A wave of agony tears through your body!"},
        {"enemies",
         {pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5), pass(12, 6), pass(12, 7), pass(12, 8), take(12, 9)},
         xom_bad_8, nullptr},
        {"severe capriciousness",
         {pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5), pass(12, 6), pass(12, 7), pass(12, 8), pass(12, 9),
          take(12, 10)},
         xom_bad_9, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        clear_level(feat_floor);
        // The agony row halves the hit points, so they are restored for each row.
        set_hit_points(sturdy, true);
        seed_with_draws(step.draws);
        forget_printed();
        // The limits on this ladder reach 10, and severity 12 allows draws up to 11, so each
        // listed step can be passed.
        EXPECT_TRUE(xom_bad_act(12));
        EXPECT_TRUE(first_said_from(step.words)) << testing::PrintToString(printed());
        if (step.then) {
            EXPECT_TRUE(was_printed(step.then)) << testing::PrintToString(printed());
        }
    }
}

TEST_F(xom_acts_test, agony_halves_the_hit_points_and_a_drain_costs_experience) {
    // After the two taken steps, the last draw chooses between the two torments: 1 to 3 is agony,
    // 0 is the drain.
    seed_with_draws({pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5), pass(12, 6), take(12, 7), take(12, 8),
                     {4, 0, 3}, {4, 1, 3}});
    xom_bad_act(12);
    // Half by integer division, plus one.
    EXPECT_EQ(you.hp, sturdy / 2 + 1);

    // The same path as before apart from the final draw, now 0. The hit points are still halved
    // from the agony, which does not matter to a check on experience.
    seed_with_draws({pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5), pass(12, 6), take(12, 7), take(12, 8),
                     {4, 0, 3}, {4, 0, 0}});
    const int experience = you.experience;
    forget_printed();
    xom_bad_act(12);
    EXPECT_LT(you.experience, experience);
    EXPECT_FALSE(was_printed("A wave of agony tears through your body!"));
}

TEST_F(xom_acts_test, hostile_demons_come_against_the_player) {
    seed_with_draws({pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5), pass(12, 6), pass(12, 7), pass(12, 8),
                     take(12, 9), {4, 0, 3}, {4, 1, 3}});
    // The last step passed has a limit of 8, so the draw for the enemies is the first one low
    // enough to be taken.
    xom_bad_act(12);
    EXPECT_GE(live_monsters(), 1);
    for (const monsters& m : current_level.mons) {
        if (m.type != -1) {
            EXPECT_EQ(m.attitude, ATT_HOSTILE);
        }
    }
}

// The first seed from 1 with these draws: a long search, so the test starts at it.
constexpr unsigned abyss_seed = 296974;

TEST_F(xom_acts_test, in_the_abyss_the_last_bad_step_is_passed_over) {
    you.level_type = LEVEL_ABYSS;
    // Such a run of draws is rare. The nine passes have 9, 8, 7 and so on down to 1 of 12 results
    // each, and the closing 0 has 1 of 12, which makes about one seed in 170,000. The search
    // therefore starts at a known seed.
    seed_with_draws({pass(12, 2), pass(12, 3), pass(12, 4), pass(12, 5), pass(12, 6), pass(12, 7), pass(12, 8),
                     pass(12, 9), pass(12, 10), {12, 0, 0}}, abyss_seed);
    // The act still reports success, though without the last step's words and with the player
    // still in the Abyss.
    EXPECT_TRUE(xom_bad_act(12));
    EXPECT_FALSE(said_from(xom_bad_10));
    EXPECT_EQ(you.level_type, LEVEL_ABYSS);
}

TEST_F(xom_acts_test, an_undead_player_is_never_distorted_or_drained) {
    // The same draws take the distortion step for the living; the undead skip it and the drain
    // step without drawing, so the draws reach the enemies.
    const std::vector<expected_draw> bad_draws = {pass(12, 2), pass(12, 3), pass(12, 4),
                                                            pass(12, 5), take(12, 6), take(12, 9)};
    // The living take step 8 with the last draw. The undead pass over that step and end at the
    // lasting servant.
    const std::vector<expected_draw> good_draws = {pass(10, 1), pass(10, 2), pass(10, 3), pass(10, 4),
                                                             pass(10, 5), pass(10, 6), pass(10, 7), take(10, 8)};
    for (int undead_state : {0, 1, 2}) {
        SCOPED_TRACE(undead_state);
        // The servants and enemies called for one state would still be in view for the next and
        // change which steps apply.
        clear_level(feat_floor);
        you.undead_state = undead_state;
        seed_with_draws(bad_draws);
        forget_printed();
        xom_bad_act(12);
        // Each check compares with the state, so the living must get the distortion and the undead
        // must get the enemies. Neither result is merely allowed.
        EXPECT_EQ(first_said_from(xom_bad_5), undead_state == 0);
        EXPECT_EQ(first_said_from(xom_bad_8), undead_state != 0);
        EXPECT_EQ(was_printed(distortion), undead_state == 0);
        seed_with_draws(good_draws);
        forget_printed();
        xom_good_act(10);
        EXPECT_EQ(said_from(xom_good_8), undead_state == 0);
        EXPECT_EQ(said_from(xom_good_9), undead_state != 0);
        EXPECT_EQ(was_printed(distortion), undead_state == 0);
    }
    // Whatever the draws, the bad acts never distort, drain or torment an undead player.
    you.undead_state = 2;
    // In the Abyss the last bad step is passed over, so none of the sixty acts takes the player
    // off to another level.
    you.level_type = LEVEL_ABYSS;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        clear_level(feat_floor);
        set_hit_points(sturdy, true);
        seed_rng(seed);
        forget_printed();
        // The severity runs from 6 (seeds 20, 40 and 60) to 25 (seeds 19, 39 and 59), so both
        // short and long climbs up the ladder are covered.
        xom_bad_act(static_cast<int>(seed % 20) + 6);
        EXPECT_FALSE(was_printed(distortion));
        EXPECT_FALSE(said_from(xom_bad_5));
        EXPECT_FALSE(was_printed(xom_text(xom_bad_7, 0)));
        EXPECT_FALSE(was_printed(xom_text(xom_bad_7, 1)));
        EXPECT_FALSE(was_printed("A wave of agony tears through your body!"));
    }
}

TEST_F(xom_acts_test, the_mood_turns_over_within_its_byte_after_an_act) {
    // The mood turns to 200 minus itself, and not below 0: 30 becomes 170, while 255 would give
    // -55 and becomes 0. In a byte, -55 would have wrapped round to 201. A mood of 100 turns into
    // itself, so for that row both flags are set together.
    const struct {
        int mood;
        int turned;
    } cases[] = {{30, 170}, {100, 100}, {150, 50}, {255, 0}, {0, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mood);
        // The turn happens by chance, so over thirty seeds the mood must be seen both kept and
        // turned.
        bool kept = false;
        bool turned = false;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            seed_rng(seed);
            // An earlier act may have turned the mood, so it is set again for each seed.
            you.piety = static_cast<unsigned char>(c.mood);
            xom_act_on_player(false, 1);
            // The cast makes a failure print a number; an unsigned char would be printed as a
            // character.
            EXPECT_TRUE(you.piety == c.mood || you.piety == c.turned) << int(you.piety);
            kept = kept || you.piety == c.mood;
            turned = turned || you.piety == c.turned;
        }
        EXPECT_TRUE(kept);
        EXPECT_TRUE(turned);
    }
    // Another god's worshipper keeps its piety.
    you.religion = GOD_TROG;
    you.piety = 30;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        xom_act_on_player(false, 1);
        EXPECT_EQ(you.piety, 30);
    }
}

TEST_F(xom_acts_test, cards_and_items_act_with_the_roll_of_niceness) {
    // Interested and nice: the niceness needs no draw, so the seed's first draw is the one in
    // five that spoils it; 1 is kind, 0 turns the act bad.
    you.piety = 150;
    you.gift_timeout = 10;
    seed_with_draws({{5, 1, 4}});
    // At severity 1 either ladder takes its first step, so the words printed tell which of the two
    // was chosen.
    xom_acts(1);
    EXPECT_TRUE(first_said_from(xom_good_1));
    seed_with_draws({{5, 0, 0}});
    forget_printed();
    xom_acts(1);
    EXPECT_TRUE(first_said_from(xom_bad_1));
}

}  // namespace
