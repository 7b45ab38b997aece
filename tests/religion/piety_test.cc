// Piety's rises and falls: the powers announced at their thresholds, saturation, damping
// near the top, penance and gift timeouts, and the slow drift of each god.
#include "religion/piety.h"

#include <string>
#include <vector>

#include "names/god_names.h"
#include "records/notes.h"
#include "worshipper_fixture.h"

namespace {

using texts = std::vector<std::string>;

// Drives piety up and down and checks the number, the printed lines and the notes that follow. A
// gain first meets penance, then a running gift timeout, then the damping near the top, and only
// what gets through raises piety and announces powers. Several tests seed the generator, read the
// draws the code is about to make, and seed it again, so they depend on the order of those draws.
class piety_test : public worshipper_fixture {};

TEST_F(piety_test, crossing_thresholds_announces_each_power_in_order) {
    set_notes_active(true);
    worship(GOD_ZIN, 45);
    // 45 and 35 make 80, which passes two thresholds in one step. Both powers have to be
    // announced, the lower one first.
    gain_piety(35);
    EXPECT_EQ(you.piety, 80);
    EXPECT_EQ(printed(), (texts{"You can now call upon Zin for minor healing.", "You can now call down a plague."}));
    ASSERT_EQ(note_list.size(), 2u);
    EXPECT_EQ(note_list[0].kind, nk_god_power);
    EXPECT_EQ(note_list[0].first, GOD_ZIN);
    // The second number of the note is the power's place in the god's list, counted from 1.
    EXPECT_EQ(note_list[0].second, 1);
    EXPECT_EQ(note_list[1].second, 2);
    forget_printed();
    // The fall from 80 to 40 passes the same two thresholds, and the losses are told in the same
    // order as the gains.
    lose_piety(40);
    EXPECT_EQ(you.piety, 40);
    EXPECT_EQ(printed(),
              (texts{"You can no longer call upon Zin for minor healing.", "You can no longer call down a plague."}));
}

TEST_F(piety_test, sentences_print_unchanged_and_empty_powers_are_silent) {
    // Each row crosses a threshold and comes back. Okawaru's row passes from 40 to 99 without a
    // word, as he has no text for the powers there.
    const struct {
        int god;
        int from;
        int to;
        texts gained;
        texts lost;
    } cases[] = {
        {GOD_BEOGH, 20, 40, {"Beogh supports the use of orcish gear."}, {"Beogh no longer supports the use of orcish gear."}},
        {GOD_VEHUMET, 45, 55, {"You can call upon Vehumet to aid your destructive magics with prayer."},
         {"Vehumet will no longer aid your destructive magics."}},
        {GOD_SIF_MUNA, 45, 55, {"You can now freely open your mind to new spells."}, {"You can no longer forget spells at will."}},
        {GOD_LUGONU, 20, 40, {"You can now depart the Abyss - at a permanent cost."}, {"You can no longer depart the Abyss at will."}},
        {GOD_OKAWARU, 40, 99, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(god_name(c.god));
        worship(c.god, c.from);
        // Drops whatever the last row printed, so the comparison sees this gain alone.
        forget_printed();
        gain_piety(c.to - c.from);
        EXPECT_EQ(you.piety, c.to);
        EXPECT_EQ(printed(), c.gained);
        forget_printed();
        lose_piety(c.to - c.from);
        EXPECT_EQ(you.piety, c.from);
        EXPECT_EQ(printed(), c.lost);
    }
}

TEST_F(piety_test, piety_saturates_at_both_ends) {
    worship(GOD_NEMELEX_XOBEH, 100);
    // 100 and 200 would make 300, which is held at 255. The bar on gains from 200 looks at the
    // piety before the gain, so this one passes whole.
    gain_piety(200);
    EXPECT_EQ(you.piety, 255);
    lose_piety(300);
    EXPECT_EQ(you.piety, 0);
    // Reaching 0 does not end the worship by itself; that is left to god_time_passes.
    EXPECT_EQ(you.religion, GOD_NEMELEX_XOBEH);
}

TEST_F(piety_test, gains_are_refused_from_200_and_damped_below) {
    int from_199 = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seed_rng(seed);
        worship(GOD_OKAWARU, 200);
        gain_piety(5);
        EXPECT_EQ(you.piety, 200);
        worship(GOD_OKAWARU, 199);
        gain_piety(5);
        // Just below 200 a gain is taken whole or not at all, so 199 becomes 204 or stays.
        EXPECT_TRUE(you.piety == 199 || you.piety == 204);
        from_199 += you.piety == 204;
    }
    // Both outcomes have to turn up among the 40 seeds, or the damping would not have been seen at
    // work.
    EXPECT_GT(from_199, 0);
    EXPECT_LT(from_199, 40);
}

TEST_F(piety_test, a_running_gift_timeout_wears_down_and_lets_one_gain_in_four) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        // Reads the draw in advance. This holds only while one in four is the first draw after
        // seeding, so neither worship nor gain_piety may draw anything before it.
        const bool passes = random2(4) == 0;
        seed_rng(seed);
        worship(GOD_TROG, 15);
        you.gift_timeout = 5;
        gain_piety(10);
        // The gain of 10 wears a timeout of 5 down to 0 and not below, whether or not the piety
        // gets through.
        EXPECT_EQ(you.gift_timeout, 0);
        EXPECT_EQ(you.piety, passes ? 25 : 15);
    }
}

TEST_F(piety_test, gains_pay_off_penance_first) {
    worship(GOD_ZIN, 40);
    you.penance[GOD_ZIN] = 5;
    gain_piety(3);
    EXPECT_EQ(you.piety, 40);
    EXPECT_EQ(you.penance[GOD_ZIN], 2);
    // This gain is used up by the last 2 points of penance.
    gain_piety(2);
    EXPECT_EQ(you.penance[GOD_ZIN], 0);
    EXPECT_EQ(printed(), texts{"Zin seems mollified."});
    forget_printed();
    you.penance[GOD_ZIN] = 5;
    lose_piety(20);
    // 40 less 20 gives 20, so neither of the two gains above added anything. A loss takes piety
    // even while penance is owed.
    EXPECT_EQ(you.piety, 20);
    EXPECT_TRUE(printed().empty());
}

TEST_F(piety_test, the_weapon_blessing_is_offered_and_withdrawn_past_160) {
    worship(GOD_SHINING_ONE, 100);
    // 100 and 61 make 161, just past the limit; losing 10 then falls back below it.
    gain_piety(61);
    EXPECT_TRUE(was_printed("The Shining One will now bless your weapon at an altar...once."));
    lose_piety(10);
    EXPECT_TRUE(was_printed("The Shining One is no longer ready to bless your weapon."));
    forget_printed();
    // Once the blessing is counted as given, it is neither offered nor withdrawn again.
    you.num_gifts[GOD_SHINING_ONE] = 1;
    gain_piety(10);
    lose_piety(10);
    EXPECT_TRUE(printed().empty());
}

// Any one of three reasons is enough. Piety is held at 150, where it gives no reason itself, while
// the timeout and the penance are tried one at a time.
TEST_F(piety_test, passive_piety_is_due_below_150_or_with_timeout_or_penance) {
    worship(GOD_ZIN, 149);
    EXPECT_TRUE(passive_piety_due());
    you.piety = 150;
    EXPECT_FALSE(passive_piety_due());
    you.gift_timeout = 1;
    EXPECT_TRUE(passive_piety_due());
    you.gift_timeout = 0;
    you.penance[GOD_ZIN] = 1;
    EXPECT_TRUE(passive_piety_due());
}

// The slow update draws the angry god's chance first, then the drift of the player's god.
TEST_F(piety_test, slow_updates_drift_piety_by_god) {
    // A change happens when a draw out of chance gives 0. Zin's worshipper gains a point one time
    // in 20, and Sif Muna's loses one only one time in 100.
    const struct {
        int god;
        int chance;
        int change;
    } cases[] = {
        {GOD_ZIN, 20, 1},      {GOD_ELYVILON, 20, 1},      {GOD_SHINING_ONE, 15, 1}, {GOD_KIKUBAAQUDGHA, 17, -1},
        {GOD_VEHUMET, 17, -1}, {GOD_OKAWARU, 14, -1},      {GOD_BEOGH, 14, -1},      {GOD_MAKHLEB, 16, -1},
        {GOD_LUGONU, 16, -1},  {GOD_SIF_MUNA, 100, -1},    {GOD_NEMELEX_XOBEH, 35, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(god_name(c.god));
        int changes = 0;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            seed_rng(seed);
            // Thrown away to stand for the angry god's draw, so that the next one lines up with
            // the drift.
            random2(100);
            const bool drifts = random2(c.chance) == 0;
            changes += drifts;
            seed_rng(seed);
            worship(c.god, 20);
            god_time_passes();
            EXPECT_EQ(you.piety, drifts ? 20 + c.change : 20);
        }
        // Guards against a row that passes without a single drift. At one in 100, Sif Muna's 200
        // seeds should give about two.
        EXPECT_GT(changes, 0);
    }
}

TEST_F(piety_test, the_gods_that_must_be_pleased_leave_at_no_piety) {
    worship(GOD_TROG, 0);
    god_time_passes();
    EXPECT_EQ(you.religion, GOD_NONE);
    // Leaving costs 50, less what Trog's retribution for the desertion works off.
    EXPECT_GE(you.penance[GOD_TROG], 44);
    EXPECT_LE(you.penance[GOD_TROG], 49);
    // Zin's worshipper with the same empty piety stays, so leaving depends on the god and not on
    // the number alone.
    worship(GOD_ZIN, 0);
    god_time_passes();
    EXPECT_EQ(you.religion, GOD_ZIN);
}

TEST_F(piety_test, nemelex_card_counter_runs_down_on_coin_flips) {
    int drops = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        worship(GOD_NEMELEX_XOBEH, 100);
        you.attribute[ATTR_CARD_GIFT_COUNTER] = 3;
        god_time_passes();
        // From 3 the counter may fall by one at most in a single update.
        EXPECT_GE(you.attribute[ATTR_CARD_GIFT_COUNTER], 2);
        drops += you.attribute[ATTR_CARD_GIFT_COUNTER] == 2;
    }
    EXPECT_GT(drops, 0);
    EXPECT_LT(drops, 20);
}

TEST_F(piety_test, the_chaos_god_takes_no_piety) {
    worship(GOD_XOM, 100);
    // A gain of 20 would show at 100, which is well below the damping, so the unchanged number
    // means that Xom ignores it.
    gain_piety(20);
    lose_piety(0);
    EXPECT_EQ(you.piety, 100);
}

}  // namespace
