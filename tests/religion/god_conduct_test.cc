// How each god judges each deed: piety lost with guilt, penance with a threat, piety won by a
// roll with the god's words, and the deeds a god does not care about.
#include "religion/god_reactions.h"

#include <string>
#include <vector>

#include "names/god_names.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "worshipper_fixture.h"

namespace {

using texts = std::vector<std::string>;
const std::string threat = "\"You will pay for your transgression, mortal!\"";

class god_conduct_test : public worshipper_fixture {};

TEST_F(god_conduct_test, misdeeds_cost_piety_and_penance_by_god) {
    const struct {
        int god;
        int conduct;
        int level;
        int piety_after;
        int penance;
        texts said;
    } cases[] = {
        {GOD_TROG, conduct_spell_use, 4, 56, 20, {"You feel guilty.", threat}},
        {GOD_TROG, conduct_spell_use, 5, 55, 25, {"You feel very guilty.", threat}},
        {GOD_ZIN, conduct_necromancy, 1, 59, 2, {"You feel a little guilty.", threat}},
        {GOD_SHINING_ONE, conduct_unholy, 10, 50, 10, {"You feel extremely guilty.", threat}},
        {GOD_ELYVILON, conduct_attack_holy, 3, 57, 3, {"You feel guilty.", threat}},
        {GOD_OKAWARU, conduct_attack_friend, 2, 58, 6, {"You feel guilty.", threat}},
        {GOD_OKAWARU, conduct_friend_died, 3, 57, 0, {"You feel guilty."}},
        {GOD_ELYVILON, conduct_friend_died, 3, 57, 3, {"You feel guilty.", threat}},
        {GOD_SHINING_ONE, conduct_stab, 4, 56, 8, {"You feel guilty.", threat}},
        {GOD_SHINING_ONE, conduct_poison, 6, 54, 12, {"You feel very guilty.", threat}},
        {GOD_ELYVILON, conduct_corpse_offering, 10, 50, 10,
         {"Elyvilon did not appreciate that!", "You feel extremely guilty.", threat}},
        {GOD_ZIN, conduct_kill_holy, 2, 54, 12, {"You feel very guilty.", threat}},
        {GOD_SHINING_ONE, conduct_ally_kill_holy, 2, 54, 6, {"You feel very guilty.", threat}},
        {GOD_ZIN, conduct_drink_blood, 3, 54, 0, {"You feel very guilty."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(god_name(c.god) + " " + std::to_string(c.conduct));
        worship(c.god, 60);
        // Some gods have more than one row. Clearing here makes each number the cost of that one
        // deed, so Trog's second row reads 25 and not 20 + 25.
        you.penance[c.god] = 0;
        forget_printed();
        EXPECT_TRUE(god_conduct(c.conduct, c.level));
        // Piety and penance are scaled apart: Trog's spell use at level 5 costs 5 piety, 60 - 5 =
        // 55, and 5 * 5 = 25 penance, while a holy kill at level 2 under Zin costs 6 piety and 12
        // penance. The guilt follows the piety lost: 1 is a little, 2 to 4 plain, 5 and 6 very, 10
        // extremely.
        EXPECT_EQ(you.piety, c.piety_after);
        EXPECT_EQ(you.penance[c.god], c.penance);
        // The whole list is compared, so an extra line or a changed order fails. The threat
        // belongs to the rows with penance; those with 0 lack it.
        EXPECT_EQ(printed(), c.said);
    }
}

TEST_F(god_conduct_test, deeds_a_god_ignores_change_nothing) {
    const struct {
        int god;
        int conduct;
    } cases[] = {
        {GOD_ZIN, conduct_stab},         {GOD_MAKHLEB, conduct_necromancy}, {GOD_TROG, conduct_kill_holy},
        {GOD_MAKHLEB, 12},               {GOD_ZIN, conduct_ally_kill_marked}, {GOD_OKAWARU, 22},
        {GOD_SIF_MUNA, conduct_cast_harmful}, {GOD_ZIN, conduct_hasty},   {GOD_ELYVILON, conduct_kill_living},
        {GOD_BEOGH, conduct_attack_friend}, {GOD_VEHUMET, conduct_spell_use},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(god_name(c.god) + " " + std::to_string(c.conduct));
        worship(c.god, 50);
        forget_printed();
        // Beogh's row passes no victim, and then attacking a friend is not his concern; the next
        // test gives him an orc.
        EXPECT_FALSE(god_conduct(c.conduct, 5));
        EXPECT_EQ(you.piety, 50);
        EXPECT_EQ(you.penance[c.god], 0);
        EXPECT_TRUE(printed().empty());
    }
}

TEST_F(god_conduct_test, beogh_cares_only_for_friendly_orcs) {
    monsters orc;
    orc.type = MONS_ORC;
    monsters jackal;
    jackal.type = MONS_JACKAL;
    worship(GOD_BEOGH, 50);
    // The jackal comes first and must leave piety at 50, so that the orc's cost is read from a
    // known start: 50 - 5 = 45, with 3 * 5 = 15 penance.
    EXPECT_FALSE(god_conduct(conduct_attack_friend, 5, &jackal));
    EXPECT_EQ(you.piety, 50);
    EXPECT_TRUE(god_conduct(conduct_attack_friend, 5, &orc));
    EXPECT_EQ(you.piety, 45);
    EXPECT_EQ(you.penance[GOD_BEOGH], 15);
}

TEST_F(god_conduct_test, elyvilon_minds_killing_only_during_prayer) {
    worship(GOD_ELYVILON, 60);
    // The same deed comes twice, first without prayer. The exact figures below, 60 - 4 = 56 and 2
    // * 4 = 8, also prove that this first call cost nothing.
    EXPECT_FALSE(god_conduct(conduct_kill_living, 4));
    you.duration[DURATION_PRAYER] = 5;
    EXPECT_TRUE(god_conduct(conduct_kill_living, 4));
    EXPECT_EQ(you.piety, 56);
    EXPECT_EQ(you.penance[GOD_ELYVILON], 8);
    EXPECT_EQ(printed(), (texts{"Elyvilon did not appreciate that!", "You feel guilty.", threat}));
}

// Each approving god speaks, then one roll of random2(range) above the bar gives a point.
TEST_F(god_conduct_test, approved_deeds_win_a_point_by_one_roll) {
    // A range of 20 with a bar of 5 wins on 6 to 19, 14 chances in 20. The range differs by god
    // for the same deed: a level 3 undead rolls out of 21 for Zin and out of 16 for Makhleb.
    const struct {
        int god;
        int conduct;
        int level;
        int experience_level;
        int range;
        int above;
        const char* words;
    } cases[] = {
        {GOD_OKAWARU, conduct_corpse_offering, 10, 1, 20, 5, "Okawaru accepts your offering."},
        {GOD_OKAWARU, conduct_kill_living, 5, 10, 18, 5, "Okawaru accepts your kill."},
        {GOD_ZIN, conduct_kill_undead, 3, 10, 21, 4, "Zin accepts your kill."},
        {GOD_MAKHLEB, conduct_kill_undead, 3, 10, 16, 4, "Makhleb accepts your kill."},
        {GOD_MAKHLEB, conduct_kill_demon, 3, 10, 16, 3, "Makhleb accepts your kill."},
        {GOD_TROG, conduct_kill_wizard, 4, 10, 14, 5, "Trog appreciates your killing of a magic user."},
        {GOD_BEOGH, conduct_kill_priest, 4, 10, 14, 5, "Beogh appreciates your killing of a heretic priest."},
        {GOD_KIKUBAAQUDGHA, conduct_kill_holy, 2, 20, 20, 2, "Kikubaaqudgha accepts your kill."},
        {GOD_LUGONU, conduct_ally_kill_holy, 2, 20, 20, 2, "Lugonu accepts your collateral kill."},
        {GOD_YREDELEMNUL, conduct_undead_slave_kill, 6, 9, 13, 5, "Yredelemnul accepts your slave's kill."},
        {GOD_BEOGH, conduct_ally_kill_living, 6, 9, 13, 5, "Beogh accepts your collateral kill."},
        {GOD_VEHUMET, conduct_ally_kill_undead, 6, 12, 12, 5, "Vehumet accepts your collateral kill."},
        {GOD_ZIN, conduct_ally_kill_undead, 6, 12, 16, 5, "Zin accepts your collateral kill."},
        {GOD_SHINING_ONE, conduct_ally_kill_demon, 6, 12, 16, 5, "The Shining One accepts your collateral kill."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        int gains = 0;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            seed_rng(seed);
            // The test makes the roll itself, then seeds again so that god_conduct meets the same
            // one. This holds as long as neither worship nor god_conduct draws another number
            // first; an extra draw there shifts the roll and fails the test.
            const int expected = random2(c.range) > c.above ? 1 : 0;
            gains += expected;
            seed_rng(seed);
            worship(c.god, 15);
            you.experience_level = c.experience_level;
            forget_printed();
            // True means that the god noticed the deed, not that a point was won; the words are
            // printed either way.
            EXPECT_TRUE(god_conduct(c.conduct, c.level));
            EXPECT_EQ(you.piety, 15 + expected);
            EXPECT_EQ(printed(), texts{c.words});
        }
        // Guards the table: a bar that the range cannot pass, or passes on each seed, would leave
        // one of the two outcomes untested.
        EXPECT_GT(gains, 0);
        EXPECT_LT(gains, 30);
    }
}

TEST_F(god_conduct_test, cards_and_practice_please_their_gods) {
    worship(GOD_NEMELEX_XOBEH, 15);
    EXPECT_TRUE(god_conduct(conduct_draw_card, 3));
    EXPECT_EQ(you.piety, 18);
    worship(GOD_SIF_MUNA, 15);
    // Practice is not paid point for point: 150 brings 2 piety, where a card of 3 brings 3.
    EXPECT_TRUE(god_conduct(conduct_spell_practice, 150));
    EXPECT_EQ(you.piety, 17);
}

TEST_F(god_conduct_test, no_god_and_the_chaos_god_ignore_every_deed) {
    for (const int god : {GOD_NONE, GOD_XOM}) {
        for (int conduct = 1; conduct <= 28; ++conduct) {
            SCOPED_TRACE(conduct);
            // Piety 0 matters here: the next test shows that a deed at 0 drops Zin's worshipper,
            // while Xom's must stay.
            worship(god, 0);
            EXPECT_FALSE(god_conduct(conduct, 5));
            EXPECT_EQ(you.religion, god);
        }
    }
    EXPECT_TRUE(printed().empty());
}

TEST_F(god_conduct_test, any_deed_at_no_piety_ends_the_religion) {
    worship(GOD_ZIN, 0);
    // Zin ignores this deed at piety 50, yet at 0 it ends the religion. The result is still false,
    // so a caller can't learn of the loss from it.
    EXPECT_FALSE(god_conduct(conduct_hasty, 5));
    EXPECT_EQ(you.religion, GOD_NONE);
    EXPECT_TRUE(was_printed("You have lost your religion!"));
    EXPECT_EQ(you.penance[GOD_ZIN], 25);
}

// The loss that empties piety ends the religion; the god's threat and penance for the deed
// give way to the penance for leaving.
TEST_F(god_conduct_test, a_loss_to_no_piety_ends_the_religion_without_the_threat) {
    worship(GOD_TROG, 3);
    EXPECT_TRUE(god_conduct(conduct_spell_use, 4));
    EXPECT_EQ(you.religion, GOD_NONE);
    EXPECT_EQ(you.piety, 0);
    // Leaving costs 50, less what Trog's retribution for the desertion works off.
    EXPECT_GE(you.penance[GOD_TROG], 44);
    // The 20 points for the spell use must not be added: they would lift the lowest value to 44 +
    // 20 = 64.
    EXPECT_LE(you.penance[GOD_TROG], 49);
    EXPECT_FALSE(was_printed(threat));
}

}  // namespace
