// The angry gods' acts: every god's table reached over fixed seeds, the monsters they send,
// the good gods' restraint, the divine experience, and the penance each act works off.
#include "religion/divine_retribution.h"

#include <string>
#include <vector>

#include "names/god_names.h"
#include "religion/piety.h"
#include "wrath_level.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"

namespace {

// Adds nothing to wrath_level but a suite name. The usual test seeds, calls set_up with the
// player's god, its piety, the angry god, its penance and the player's level, then lets the god
// act once.
class divine_retribution_test : public wrath_level {};

// How many seeds a long sweep tries. The seeds are fixed, so a text is reached in each run or in
// none; a change in the order of random rolls may need a larger number.
constexpr unsigned tries = 300;

TEST_F(divine_retribution_test, every_gods_table_is_reached_over_fixed_seeds) {
    const struct {
        int god;
        int religion;  // the player's own god
        int piety;
        int level;
        std::vector<std::string> texts;
    } rows[] = {
        {GOD_ZIN, GOD_MAKHLEB, 50, 20,
         {"Zin sends the divine host to punish you for your evil ways!", "Zin sends a plague down upon you!"}},
        {GOD_SHINING_ONE, GOD_YREDELEMNUL, 200, 20,
         {"The Shining One sends the divine host to punish you for your evil ways!",
          "Mortal, I have averted the wrath of the Shining One... this time.", "The Shining One smites you!"}},
        {GOD_KIKUBAAQUDGHA, GOD_NONE, 0, 20,
         {"Kikubaaqudgha unleashes Death upon you!", "You hear Kikubaaqudgha cackling.",
          "Kikubaaqudgha's malice focuses upon you."}},
        {GOD_YREDELEMNUL, GOD_NONE, 0, 20,
         {"Yredelemnul sends servants to punish you.", "Yredelemnul sends a servant to punish you.",
          "Yredelemnul's anger turns toward you for a moment."}},
        {GOD_VEHUMET, GOD_NONE, 0, 10, {"Vehumet's vengeance finds you."}},
        {GOD_OKAWARU, GOD_NONE, 0, 10, {"Okawaru sends forces against you!"}},
        {GOD_MAKHLEB, GOD_NONE, 0, 20,
         {"Makhleb sends a greater servant after you!", "Makhleb sends minions to punish you."}},
        {GOD_SIF_MUNA, GOD_NONE, 0, 10,
         {"Sif Muna's wrath finds you.", "You suddenly feel drained of magical energy!",
          "You sense a dampening of magic.", "You are confused."}},
        {GOD_TROG, GOD_NONE, 0, 10,
         {"Trog sends monsters to punish you.", "Trog's voice booms out, \"Feel my wrath!\"",
          "You suddenly pass out!", "You suddenly feel exhausted!", "You feel Trog's fiery rage upon you!"}},
        {GOD_NEMELEX_XOBEH, GOD_NONE, 0, 10, {"Nemelex Xobeh makes you draw from the Deck of Punishment."}},
        {GOD_LUGONU, GOD_NONE, 0, 20,
         {"Lugonu's wrath finds you!", "Space warps around you!", "Lugonu sends a demon after you!",
          "Lugonu sends minions to punish you."}},
        {GOD_BEOGH, GOD_OKAWARU, 200, 10,
         {"Mortal, I have averted the wrath of Beogh... this time.", "Beogh smites you!",
          "Beogh throws an implement of orc slaying at you.", "Beogh throws implements of orc slaying at you.",
          "Beogh sends forth an army of orcs."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(god_name(row.god));
        std::set<std::string> said;
        for (unsigned seed = 1; seed <= tries; ++seed) {
            seed_rng(seed);
            // Zin and the Shining One get a follower of Makhleb or Yredelemnul, since they spare a
            // follower of Okawaru without a word. The rows that expect an averted wrath give the
            // player a god of their own with piety 200.
            set_up(row.religion, row.piety, row.god, 50, row.level);
            divine_retribution(row.god);
            gather_said(said);
        }
        for (const std::string& text : row.texts)
            EXPECT_TRUE(said.count(text) == 1) << text;
    }
}

TEST_F(divine_retribution_test, monsters_that_find_no_room_leave_the_god_to_its_excuse) {
    const struct {
        int god;
        int religion;
        const char* excuse;
    } rows[] = {
        {GOD_ZIN, GOD_MAKHLEB, "Zin's divine host fails to appear."},
        {GOD_KIKUBAAQUDGHA, GOD_NONE, "Death has been delayed...for now."},
        {GOD_YREDELEMNUL, GOD_NONE, "Yredelemnul's servants fail to arrive."},
        {GOD_OKAWARU, GOD_NONE, "Okawaru's forces are busy with other wars."},
        {GOD_MAKHLEB, GOD_NONE, "Makhleb's greater servant is unavoidably detained."},
        {GOD_MAKHLEB, GOD_NONE, "Makhleb's minions fail to arrive."},
        {GOD_TROG, GOD_NONE, "Trog has no time to punish you...now."},
        {GOD_LUGONU, GOD_NONE, "Lugonu's demon is unavoidably detained."},
        {GOD_BEOGH, GOD_NONE, "Beogh is still gathering forces against you."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.excuse);
        std::set<std::string> said;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            seed_rng(seed);
            set_up(row.religion, 0, row.god, 50, 20);
            // Rock all round: every summons fails, and no monster is placed.
            current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_rock));
            // The fill also covered the player's square, so it becomes floor again before the god
            // acts. The player stands on it, so it offers no room to a monster.
            current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(feat_floor);
            divine_retribution(row.god);
            gather_said(said);
            for (const monsters& m : current_level.mons)
                ASSERT_EQ(m.type, -1);
        }
        EXPECT_EQ(said.count(row.excuse), 1u);
    }
}

TEST_F(divine_retribution_test, each_act_works_off_one_to_three_points_and_more_for_some) {
    for (int god = GOD_ZIN; god < NUM_GODS; ++god) {
        if (god == GOD_XOM || god == GOD_ELYVILON)
            continue;
        SCOPED_TRACE(god_name(god));
        int least = 50;
        // A seed that works off nothing leaves 50, which raises this to 50 and fails the upper
        // check; the lower check alone would let it pass.
        int most = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            seed_rng(seed);
            set_up(GOD_MAKHLEB, 0, god, 50, 12);
            divine_retribution(god);
            least = std::min<int>(least, you.penance[god]);
            most = std::max<int>(most, you.penance[god]);
        }
        // Smiting, Sif Muna and Trog take off up to three more.
        EXPECT_GE(least, 44);
        // At least one point comes off for each seed, 50 - 1 = 49; the largest total is 3 + 3,
        // which gives the 44 above.
        EXPECT_LE(most, 49);
    }
}

TEST_F(divine_retribution_test, the_last_point_worked_off_mollifies_the_god) {
    // With one point left, the smallest act is enough to clear it, and an act worth three must
    // stop at 0 instead of leaving -2.
    set_up(GOD_NONE, 0, GOD_VEHUMET, 1, 5);
    divine_retribution(GOD_VEHUMET);
    EXPECT_EQ(you.penance[GOD_VEHUMET], 0);
    EXPECT_TRUE(was_printed("Vehumet seems mollified."));
}

TEST_F(divine_retribution_test, a_good_god_never_strikes_its_own_worshipper_and_the_penance_stays) {
    for (const int god : {GOD_ZIN, GOD_SHINING_ONE, GOD_ELYVILON}) {
        SCOPED_TRACE(god_name(god));
        seed_rng(7);
        set_up(god, 40, god, 30, 20);
        divine_retribution(god);
        // Not a point comes off, so 30 stays 30. This differs from the sparing of another god's
        // follower, where the penance still falls.
        EXPECT_EQ(you.penance[god], 30);
        EXPECT_TRUE(printed_messages().empty());
    }
}

TEST_F(divine_retribution_test, the_holy_spare_a_follower_of_a_god_who_is_not_evil) {
    for (const int god : {GOD_ZIN, GOD_SHINING_ONE}) {
        SCOPED_TRACE(god_name(god));
        for (unsigned seed = 1; seed <= 40; ++seed) {
            seed_rng(seed);
            // Okawaru's follower is spared in silence, yet the act still takes its one to three
            // points: 50 - 3 = 47 up to 50 - 1 = 49.
            set_up(GOD_OKAWARU, 100, god, 50, 20);
            divine_retribution(god);
            EXPECT_TRUE(printed_messages().empty());
            EXPECT_GE(you.penance[god], 47);
            EXPECT_LE(you.penance[god], 49);
        }
    }
}

TEST_F(divine_retribution_test, sent_monsters_are_hostile_permanent_and_after_the_player) {
    seed_rng(3);
    set_up(GOD_NONE, 0, GOD_OKAWARU, 50, 20);
    divine_retribution(GOD_OKAWARU);
    int sent = 0;
    for (const monsters& m : current_level.mons) {
        if (m.type == -1)
            continue;
        ++sent;
        EXPECT_EQ(m.attitude, ATT_HOSTILE);
        EXPECT_EQ(m.foe, FOE_PLAYER);
        EXPECT_FALSE(monster_has_enchantment(m, ench_abjuration));
        EXPECT_LE(hex_distance(m.pos(), you.grid_pos), 2);
    }
    // One monster for each full five levels and one more: level 20 gives 4 + 1 = 5.
    EXPECT_EQ(sent, 20 / 5 + 1);
}

// Price of a monster in Trog's army, as the test counts it. The default of 1000 is far above the
// upper bound of 36, so a type outside the list fails the test rather than passing as free.
int trog_cost(int type) {
    switch (type) {
    case MONS_DEEP_TROLL: return 15;
    case MONS_IRON_TROLL: case MONS_ROCK_TROLL: return 10;
    case MONS_TROLL: return 6;
    case MONS_TWO_HEADED_OGRE: return 4;
    case MONS_MINOTAUR: case MONS_OGRE: return 3;
    default: return 1000;
    }
}

TEST_F(divine_retribution_test, trogs_monsters_are_worth_three_points_a_level_and_one) {
    int armies = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        seed_rng(seed);
        set_up(GOD_NONE, 0, GOD_TROG, 50, 6);
        divine_retribution(GOD_TROG);
        if (!was_printed("Trog sends monsters to punish you."))
            continue;
        ++armies;
        int worth = 0;
        for (const monsters& m : current_level.mons)
            if (m.type != -1)
                worth += trog_cost(m.type);
        // 21 points: the last monster may overshoot by less than its own cost.
        EXPECT_GE(worth, 21);
        // The budget is 3 * (6 + 1) = 21. Buying goes on while points remain, so the worst case is
        // 20 spent and then a deep troll for 15, which makes 35.
        EXPECT_LT(worth, 21 + 15);
    }
    // Seeds on which Trog chose another act were passed over; without this, a run with no army at
    // all would pass with nothing checked.
    EXPECT_GT(armies, 10);
}

TEST_F(divine_retribution_test, the_divine_experience_confuses_or_exhausts_a_low_mortal) {
    std::set<std::string> said;
    for (unsigned seed = 1; seed <= tries; ++seed) {
        seed_rng(seed);
        set_up(GOD_NONE, 0, GOD_VEHUMET, 50, 1);
        divine_retribution(GOD_VEHUMET);
        // Other seeds bring other outcomes, so the duration is checked just where confusion is
        // announced.
        if (was_printed("The divine experience confuses you!")) {
            EXPECT_GT(you.duration[DURATION_CONFUSED], 0);
        }
        gather_said(said);
    }
    EXPECT_EQ(said.count("The divine experience confuses you!"), 1u);
    EXPECT_EQ(said.count("The divine experience leaves you feeling exhausted!"), 1u);
}

TEST_F(divine_retribution_test, acts_that_never_strike_bring_no_divine_experience) {
    for (unsigned seed = 1; seed <= tries; ++seed) {
        seed_rng(seed);
        // The same seeds and level that bring the divine experience from Vehumet, so silence here
        // comes from the god and not from a player too strong for it.
        set_up(GOD_NONE, 0, GOD_LUGONU, 50, 1);
        divine_retribution(GOD_LUGONU);
        EXPECT_FALSE(was_printed("The divine experience confuses you!"));
        EXPECT_FALSE(was_printed("The divine experience leaves you feeling exhausted!"));
    }
}

TEST_F(divine_retribution_test, lugonus_act_alone_works_off_nothing) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        set_up(GOD_NONE, 0, GOD_LUGONU, 50, 12);
        // Called without divine_retribution around it. The penance stays at 50 here, while the
        // sweep above sees it fall for Lugonu, so that part is the caller's work.
        EXPECT_FALSE(punish_lugonu());
        EXPECT_EQ(you.penance[GOD_LUGONU], 50);
    }
}

TEST_F(divine_retribution_test, the_slow_update_lets_an_angry_god_strike_one_time_in_a_hundred) {
    int struck = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        seed_rng(seed);
        set_up(GOD_NONE, 0, GOD_VEHUMET, 50, 10);
        god_time_passes();
        // A true result adds 1. One strike in a hundred over 1000 seeds is about 10, and the
        // bounds of 3 and 25 leave room on both sides. The count relies on set_up clearing the
        // messages, or one strike would count again for later seeds.
        struck += was_printed("Vehumet's vengeance finds you.");
    }
    EXPECT_GE(struck, 3);
    EXPECT_LE(struck, 25);
}

TEST_F(divine_retribution_test, numbers_outside_the_gods_do_nothing) {
    set_up(GOD_NONE, 0, GOD_TROG, 50, 10);
    // No god, the first number past the last god, and a negative one. Trog is left angry with 50
    // points to show that a bad number does not fall through to another god.
    divine_retribution(GOD_NONE);
    divine_retribution(NUM_GODS);
    divine_retribution(-3);
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(you.penance[GOD_TROG], 50);
}

}  // namespace
