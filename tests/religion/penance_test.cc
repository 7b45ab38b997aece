// The penance counters and the loss of the religion.
#include "religion/penance.h"

#include <string>

#include "names/god_names.h"
#include "records/notes.h"
#include "worshipper_fixture.h"

namespace {

class penance_test : public worshipper_fixture {};

TEST_F(penance_test, penance_caps_at_200_and_the_first_is_noted) {
    set_notes_active(true);
    add_penance(GOD_TROG, 190);
    add_penance(GOD_TROG, 20);
    EXPECT_EQ(you.penance[GOD_TROG], 200);
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].kind, nk_god_penance);
    EXPECT_EQ(note_list[0].first, GOD_TROG);
}

TEST_F(penance_test, paying_in_full_mollifies_the_god) {
    add_penance(GOD_SIF_MUNA, 4);
    reduce_penance(GOD_SIF_MUNA, 3);
    EXPECT_EQ(you.penance[GOD_SIF_MUNA], 1);
    EXPECT_TRUE(printed().empty());
    reduce_penance(GOD_SIF_MUNA, 1);
    EXPECT_EQ(you.penance[GOD_SIF_MUNA], 0);
    EXPECT_TRUE(was_printed("Sif Muna seems mollified."));
    forget_printed();
    reduce_penance(GOD_SIF_MUNA, 1);
    EXPECT_TRUE(printed().empty());
}

TEST_F(penance_test, losing_the_religion_costs_penance_by_the_god_left) {
    const struct {
        int god;
        int penance;
    } cases[] = {{GOD_ZIN, 25},     {GOD_OKAWARU, 25},  {GOD_KIKUBAAQUDGHA, 30}, {GOD_YREDELEMNUL, 30},
                 {GOD_XOM, 50},     {GOD_VEHUMET, 25},  {GOD_MAKHLEB, 25},       {GOD_SIF_MUNA, 50},
                 {GOD_TROG, 50},    {GOD_ELYVILON, 0},  {GOD_LUGONU, 50},        {GOD_BEOGH, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(god_name(c.god));
        worship(c.god, 40);
        you.duration[DURATION_PRAYER] = 4;
        forget_printed();
        excommunicate();
        EXPECT_EQ(you.religion, GOD_NONE);
        EXPECT_EQ(you.piety, 0);
        EXPECT_EQ(you.duration[DURATION_PRAYER], 0);
        EXPECT_EQ(you.penance[c.god], c.penance);
        EXPECT_TRUE(was_printed("You have lost your religion!"));
    }
}

TEST_F(penance_test, numbers_outside_the_gods_are_left_alone) {
    add_penance(GOD_NONE, 10);
    add_penance(NUM_GODS, 10);
    add_penance(-1, 10);
    reduce_penance(20, 1);
    EXPECT_EQ(you.penance[GOD_NONE], 0);
    EXPECT_EQ(you.penance[NUM_GODS], 0);
}

}  // namespace
