// Losing the religion: what it resets, the penance each deserted god keeps, and each god's
// answer to the desertion.
#include "religion/penance.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "names/feature_names.h"
#include "names/god_names.h"
#include "records/notes.h"
#include "wrath_level.h"

namespace {

// Filled by the hook set in SetUp. It sits outside the fixture because the hook's lambda captures
// nothing and can reach it just through its static storage.
std::vector<int> gates_taken;

class desertion_test : public wrath_level {
protected:
    void SetUp() override {
        wrath_level::SetUp();
        gates_taken.clear();
        // Records the gate, so a test can check whether one was asked for and which.
        game_state.descend_by_gate_hook = [](int gate) { gates_taken.push_back(gate); };
    }

    // Seeds before set_up, so the same seed gives the same run. The set_up arguments are the
    // worshipped god, its piety, the angry god, its penance and the player's level.
    void desert(int god, unsigned seed) {
        seed_rng(seed);
        set_up(god, 40, GOD_NONE, 0, 10);
        you.duration[DURATION_PRAYER] = 4;
        gates_taken.clear();
        excommunicate();
    }
};

TEST_F(desertion_test, the_religion_is_lost_and_the_old_god_keeps_its_penance) {
    const struct {
        int god;
        int penance;
        bool resents;  // " does not appreciate desertion!"
    } rows[] = {{GOD_ZIN, 25, false},         {GOD_SHINING_ONE, 25, false}, {GOD_OKAWARU, 25, false},
                {GOD_KIKUBAAQUDGHA, 30, true}, {GOD_YREDELEMNUL, 30, true},  {GOD_XOM, 50, false},
                {GOD_VEHUMET, 25, true},       {GOD_MAKHLEB, 25, true},      {GOD_SIF_MUNA, 50, false},
                {GOD_NEMELEX_XOBEH, 50, false}, {GOD_ELYVILON, 0, false},    {GOD_LUGONU, 50, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(god_name(row.god));
        set_notes_active(true);
        // Emptied for each row, so that entry 0 below belongs to this desertion and not to the god
        // before.
        note_list.clear();
        desert(row.god, 5);
        EXPECT_EQ(you.religion, GOD_NONE);
        EXPECT_EQ(you.piety, 0);
        EXPECT_EQ(you.duration[DURATION_PRAYER], 0);
        // The figures are exact; Trog and Beogh are left to a test of their own because they act
        // at once and lower the sum.
        EXPECT_EQ(you.penance[row.god], row.penance);
        EXPECT_TRUE(printed_in_order({"You have lost your religion!"}));
        EXPECT_EQ(was_printed(god_name(row.god) + " does not appreciate desertion!"), row.resents);
        ASSERT_FALSE(note_list.empty());
        EXPECT_EQ(note_list[0].kind, nk_god_abandoned);
        EXPECT_EQ(note_list[0].first, row.god);
    }
}

TEST_F(desertion_test, lugonu_casts_a_deserter_back_into_the_abyss_unless_already_there) {
    desert(GOD_LUGONU, 1);
    EXPECT_TRUE(was_printed("Lugonu casts you back into the Abyss!"));
    EXPECT_EQ(gates_taken, std::vector<int>{feat::enter_abyss});

    // The same seed and set-up as above, so the level type is the one thing that differs: the
    // penance is still 50, but no gate is taken.
    seed_rng(1);
    set_up(GOD_LUGONU, 40, GOD_NONE, 0, 10);
    you.level_type = 2;
    gates_taken.clear();
    excommunicate();
    EXPECT_EQ(you.penance[GOD_LUGONU], 50);
    EXPECT_FALSE(was_printed("Lugonu casts you back into the Abyss!"));
    EXPECT_TRUE(gates_taken.empty());
}

TEST_F(desertion_test, trog_and_beogh_strike_at_once_and_work_off_a_little) {
    for (const int god : {GOD_TROG, GOD_BEOGH}) {
        SCOPED_TRACE(god_name(god));
        for (unsigned seed = 1; seed <= 20; ++seed) {
            desert(god, seed);
            // The desertion is resented, then the god acts and speaks again.
            ASSERT_TRUE(
                printed_in_order({"You have lost your religion!", god_name(god) + " does not appreciate desertion!"}));
            // Leaving costs 50 and the act works off 1 to 6 points: 50 - 6 = 44 and 50 - 1 = 49.
            EXPECT_GE(you.penance[god], 44);
            EXPECT_LE(you.penance[god], 49);
        }
    }
}

TEST_F(desertion_test, trogs_retribution_follows_the_desertion) {
    std::set<std::string> said;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        desert(GOD_TROG, seed);
        gather_said(said);
    }
    // The set holds a text once however often it was said, so a count of 1 means that some seed
    // among the 30 produced it.
    EXPECT_EQ(said.count("Trog sends monsters to punish you."), 1u);
    EXPECT_EQ(said.count("Trog's voice booms out, \"Feel my wrath!\""), 1u);
}

}  // namespace
