// The move onto a cell: questions before danger, hidden traps, water and traps on arrival.
#include "player/square_move.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/trap_effects.h"
#include "../support/walking_level.h"

namespace {

// Gives each test a corridor one cell high with the player near its west end and open floor to the
// east, where the tests put their trap or terrain.
class square_move_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#########",
              "#.@.....#",
              "#########"});
    }
    static hex_pos east() { return beside(hex_dir_east); }
};

TEST_F(square_move_test, a_hidden_trap_is_never_noticed_without_skill_and_often_with_it) {
    // random2 (skill + 4) above 6: never at skill 0, 7 times in 14 at skill 10.
    const struct { int skill; int lowest, highest; } rows[] = {{0, 0, 0}, {10, 150, 250}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        you.skills[SKILL_TRAPS_DOORS] = static_cast<unsigned char>(row.skill);
        you.skill_points[SKILL_TRAPS_DOORS] = 0;
        int noticed = 0;
        for (int i = 0; i < 400; ++i) {
            const coord_def start = you.grid_pos;
            // The trap is placed again on each round, because noticing it changes its feature from
            // hidden to magical and a later round would then meet a known trap.
            put_trap(0, east(), TRAP_AMNESIA, feat_hidden_trap);
            if (!move_player_to_square(east().cell.x, east().cell.y, true, false, false)) {
                ++noticed;
                EXPECT_EQ(feature_at(east()), feat_magical_trap);
            }
            // Undoes a step that went through, so that each round begins on the same cell.
            you.grid_pos = start;
        }
        EXPECT_GE(noticed, row.lowest);
        EXPECT_LE(noticed, row.highest);
    }
}

TEST_F(square_move_test, noticing_a_hidden_trap_warns_by_name_and_keeps_the_player) {
    you.skills[SKILL_TRAPS_DOORS] = 27;
    put_trap(0, east(), TRAP_ARROW, feat_hidden_trap);
    const coord_def start = you.grid_pos;
    bool stayed = false;
    // At skill 27 the roll is random2(31), and 24 of its 31 values are above 6. Fifty misses in a
    // row are practically impossible, yet the loop stays bounded.
    for (int i = 0; i < 50 && !stayed; ++i) {
        set_feature(east(), feat_hidden_trap);
        // Failed tries may have fired the trap and printed its effects; clearing the log leaves
        // the messages of the last try alone for the check below.
        forget_said();
        stayed = !move_player_to_square(east().cell.x, east().cell.y, true, false, false);
        if (!stayed)
            you.grid_pos = start;
    }
    ASSERT_TRUE(stayed);
    EXPECT_EQ(you.grid_pos, start);
    EXPECT_EQ(said(), "Wait a moment, Tess!  Do you really want to step there?");
}

TEST_F(square_move_test, a_known_magical_trap_asks_first) {
    const hex_pos trap = east();
    put_trap(0, trap, TRAP_AMNESIA, feat_magical_trap);
    // The answer is queued before the call, because the question is asked and answered inside the
    // move.
    host().push_char('n');
    EXPECT_FALSE(move_player_to_square(trap.cell.x, trap.cell.y, true, false, false));
    EXPECT_NE(here(), trap);
    EXPECT_EQ(said(), "Really step onto that amnesia trap?");
    forget_said();
    host().push_char('y');
    EXPECT_TRUE(move_player_to_square(trap.cell.x, trap.cell.y, true, false, false));
    EXPECT_EQ(here(), trap);
    // Messages are joined by '|', so this also checks their order: the question first, the trap's
    // effect after it.
    EXPECT_EQ(said(), "Really step onto that amnesia trap?|You feel momentarily disoriented.");
}

TEST_F(square_move_test, declining_lava_leaves_the_player_in_place) {
    set_feature(east(), feat_lava);
    const coord_def start = you.grid_pos;
    host().push_char('n');
    EXPECT_FALSE(move_player_to_square(east().cell.x, east().cell.y, true, false, false));
    EXPECT_EQ(you.grid_pos, start);
    EXPECT_NE(said().find("Okay, then."), std::string::npos);
}

TEST_F(square_move_test, shallow_water_is_entered_quietly_but_fallen_into_loudly) {
    set_feature(east(), feat_shallow);
    you.time_taken = 10;
    ASSERT_TRUE(move_player_to_square(east().cell.x, east().cell.y, true, false, false));
    EXPECT_EQ(said(), "You enter the shallow water.|Moving in this stuff is going to be slow.");
    // Shallow water makes the move slower by a random amount: from 10, the time may become 13 up
    // to 20.
    EXPECT_GE(you.time_taken, 13);
    EXPECT_LE(you.time_taken, 20);

    forget_said();
    you.grid_pos = coord_def(51, 51);
    set_feature(east(), feat_shallow);
    // The third argument separates a deliberate step (true) from being thrown onto the cell
    // (false), which adds the splash and changes the wording.
    ASSERT_TRUE(move_player_to_square(east().cell.x, east().cell.y, false, false, false));
    EXPECT_EQ(said(), "Splash!|You fall into the shallow water.|Moving in this stuff is going to be slow.");
}

TEST_F(square_move_test, a_flier_passes_a_mechanical_trap_but_not_a_magical_one) {
    you.duration[DURATION_LEVITATION] = 20;
    put_trap(0, east(), TRAP_BLADE, 75);
    ASSERT_TRUE(move_player_to_square(east().cell.x, east().cell.y, true, false, true));
    EXPECT_EQ(said(), "");
    // Slot 1 is used so that the blade trap, which the flier passed without setting it off, keeps
    // slot 0.
    put_trap(1, east() + hex_dir_east, TRAP_AMNESIA, feat_magical_trap);
    const hex_pos next = east() + hex_dir_east;
    // No answer is queued, and the log shows just the trap's effect: this move asks no question
    // about the trap.
    ASSERT_TRUE(move_player_to_square(next.cell.x, next.cell.y, true, false, true));
    EXPECT_EQ(said(), "You feel momentarily disoriented.");
}

TEST_F(square_move_test, a_net_trap_stepped_on_unawares_is_revealed_and_fires) {
    const hex_pos trap = east();
    put_trap(0, trap, TRAP_NET, feat_hidden_trap);
    ASSERT_TRUE(move_player_to_square(trap.cell.x, trap.cell.y, true, false, true));
    // The net trap is used up whatever the net did.
    EXPECT_EQ(feature_at(trap), feat_floor);
    // The trap's record is cleared along with its feature, while one item stays on the cell.
    EXPECT_EQ(current_level.traps[0].type, TRAP_NONE);
    EXPECT_EQ(items_at(trap), 1);
}

}  // namespace
