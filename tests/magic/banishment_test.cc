/*
 * Checks that banishing the player releases the net, takes the right gate and writes a note when
 * the Abyss is entered. The fixture replaces the descent with a hook that records the gate number,
 * so the tests read the list back afterwards.
 */
#include "magic/banishment.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/global_reset.h"
#include "core/game_state.h"
#include "names/feature_names.h"
#include "records/notes.h"
#include "world/player.h"

namespace {

// At namespace scope because the hook captures nothing. It outlives each fixture, so SetUp has to
// empty it.
std::vector<int> gates_taken;

class banishment : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        gates_taken.clear();
        game_state.descend_by_gate_hook = [](int gate) {
            // The player is already free of the net when the gate is taken.
            EXPECT_EQ(you.attribute[ATTR_HELD], 0);
            gates_taken.push_back(gate);
        };
        set_notes_active(true);
    }
};

TEST_F(banishment, the_cause_stands_in_parentheses) {
    EXPECT_EQ(cause_in_parentheses(""), "");
    EXPECT_EQ(cause_in_parentheses("an orc sorcerer"), " (an orc sorcerer)");
}

TEST_F(banishment, entering_the_abyss_is_noted_and_the_gate_taken) {
    // A value other than 0 gives the hook's check something to catch.
    you.attribute[ATTR_HELD] = 5;
    banish_player(feat::enter_abyss, "a distortion effect");
    ASSERT_EQ(gates_taken, std::vector<int>{feat::enter_abyss});
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].kind, nk_user_note);
    EXPECT_EQ(note_list[0].name, "Cast into the Abyss (a distortion effect)");
}

TEST_F(banishment, other_gates_leave_no_note) {
    banish_player(feat::exit_abyss, "");
    banish_player(feat::enter_pandemonium, "");
    EXPECT_EQ(gates_taken, (std::vector<int>{feat::exit_abyss, feat::enter_pandemonium}));
    EXPECT_TRUE(note_list.empty());
}

}  // namespace
