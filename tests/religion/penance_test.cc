// The penance counters: saturation, forgiveness and its notes.
#include "religion/penance.h"

#include <string>

#include "names/god_names.h"
#include "records/notes.h"
#include "worshipper_fixture.h"

namespace {

// Exercises the per-god penance counters through adding and paying off, either for a named god or
// for the one the player worships. Counters stay between 0 and 200, and only the first offence and
// the final payment leave a note. The tests read the results from the player record, the note list
// and the printed lines.
class penance_test : public worshipper_fixture {};

TEST_F(penance_test, penance_caps_at_200_and_the_first_is_noted) {
    set_notes_active(true);
    add_penance(GOD_TROG, 190);
    // 190 and 20 would make 210, which is held at 200. This second offence adds no note, so the
    // list keeps its single entry.
    add_penance(GOD_TROG, 20);
    EXPECT_EQ(you.penance[GOD_TROG], 200);
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].kind, nk_god_penance);
    EXPECT_EQ(note_list[0].first, GOD_TROG);
}

TEST_F(penance_test, a_negative_amount_never_lowers_penance) {
    add_penance(GOD_OKAWARU, 10);
    add_penance(GOD_OKAWARU, -30);
    EXPECT_EQ(you.penance[GOD_OKAWARU], 10);
    reduce_penance(GOD_OKAWARU, -30);
    EXPECT_EQ(you.penance[GOD_OKAWARU], 10);
}

TEST_F(penance_test, the_current_god_forms_reach_the_players_god) {
    worship(GOD_MAKHLEB, 40);
    add_penance_current_god(12);
    EXPECT_EQ(you.penance[GOD_MAKHLEB], 12);
    reduce_penance_current_god(5);
    EXPECT_EQ(you.penance[GOD_MAKHLEB], 7);
}

TEST_F(penance_test, beoghs_penance_and_forgiveness_redraw_the_armour_class_of_his_worshipper) {
    add_penance(GOD_BEOGH, 5);
    EXPECT_TRUE(you.redraw_armour_class);
    // The flag stays up once raised, so it is lowered by hand before each payment to show what
    // that payment does.
    you.redraw_armour_class = false;
    reduce_penance(GOD_BEOGH, 5);
    // Adding raised the flag for a player without a god, but forgiveness raises it only for
    // Beogh's own worshipper.
    EXPECT_FALSE(you.redraw_armour_class);
    worship(GOD_BEOGH, 40);
    add_penance(GOD_BEOGH, 5);
    you.redraw_armour_class = false;
    // Paying 9 against a debt of 5 still counts as payment in full.
    reduce_penance(GOD_BEOGH, 9);
    EXPECT_TRUE(you.redraw_armour_class);
}

TEST_F(penance_test, paying_in_full_mollifies_the_god) {
    set_notes_active(true);
    add_penance(GOD_SIF_MUNA, 4);
    // 4 less 3 leaves 1, and a part payment is silent.
    reduce_penance(GOD_SIF_MUNA, 3);
    EXPECT_EQ(you.penance[GOD_SIF_MUNA], 1);
    EXPECT_TRUE(printed().empty());
    reduce_penance(GOD_SIF_MUNA, 1);
    EXPECT_EQ(you.penance[GOD_SIF_MUNA], 0);
    EXPECT_TRUE(was_printed("Sif Muna seems mollified."));
    ASSERT_EQ(note_list.size(), 2u);
    EXPECT_EQ(note_list[1].kind, nk_god_forgiven);
    EXPECT_EQ(note_list[1].first, GOD_SIF_MUNA);
    forget_printed();
    // With nothing owed, another payment must not repeat the message or the note.
    reduce_penance(GOD_SIF_MUNA, 1);
    EXPECT_TRUE(printed().empty());
    EXPECT_EQ(note_list.size(), 2u);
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
