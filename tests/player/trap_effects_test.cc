// Traps going off on the player, the ammunition they leave, and disarming them.
#include "player/trap_effects.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "player/nets.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/trap_disarm.h"
#include "../support/walking_level.h"

namespace {

// Each test starts in a walled corridor one row high with floor on both sides of the player, so a
// step east and its opposite both stay on open ground.
class trap_effects_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#######",
              "#.@...#",
              "#######"});
    }
    static hex_pos east() { return beside(hex_dir_east); }
    // Counts whole messages that equal the text, over the full history, so one test can tally the
    // outcomes of many triggers.
    static int count_said(const std::string& text) {
        int n = 0;
        for (int i = 0; i < messages.history.total(); ++i)
            n += messages.history.at(i).text == text;
        return n;
    }
};

TEST_F(trap_effects_test, magical_traps_show_as_magical_and_the_rest_as_mechanical) {
    for (int type = TRAP_DART; type <= TRAP_NEEDLE; ++type) {
        SCOPED_TRACE(type);
        // The loop walks the trap constants by number, so a new magical type between dart and
        // needle must be added here too.
        const bool magical = type == TRAP_TELEPORT || type == TRAP_AMNESIA || type == TRAP_VAV;
        EXPECT_EQ(trap_category(type), magical ? 76 : 75);
    }
}

TEST_F(trap_effects_test, a_crowded_cell_takes_no_ammunition_but_a_net_and_stacks_take_more) {
    put_item(east(), ICLASS_SCROLL, 1);
    put_item(east(), ICLASS_POTION, 2);
    put_item(east(), ICLASS_WAND, 3);
    // Three unlike stacks are enough to turn the dart away, and the count must stay at 3 to show
    // that nothing was half placed.
    EXPECT_FALSE(place_trap_item(true, MI_DART, east().cell.x, east().cell.y));
    EXPECT_EQ(items_at(east()), 3);
    EXPECT_TRUE(place_trap_item(true, MI_THROWING_NET, east().cell.x, east().cell.y));
    EXPECT_EQ(items_at(east()), 4);
    // The net now heads the stack: a second net joins it.
    EXPECT_TRUE(place_trap_item(true, MI_THROWING_NET, east().cell.x, east().cell.y));
    EXPECT_EQ(items_at(east()), 4);
    EXPECT_EQ(current_level.items[current_level.item_grid(east().cell)].quantity, 2);
}

TEST_F(trap_effects_test, a_known_dart_trap_is_avoided_four_times_in_five) {
    put_trap(0, here(), TRAP_DART, 75);
    // About 200 of the 1000 triggers go off, so the player needs far more hit points than usual to
    // outlast them.
    you.hp = you.hp_max = 5000;
    for (int i = 0; i < 1000; ++i)
        trigger_trap(TRAP_DART, 0, true);
    const int avoided = count_said("You avoid triggering a dart trap.");
    // The mean is 800 with a standard deviation near 12.6, so 761 to 839 leaves a little over
    // three deviations on each side for chance.
    EXPECT_GT(avoided, 760);
    EXPECT_LT(avoided, 840);
}

TEST_F(trap_effects_test, a_needle_poisons_at_most_and_never_hurts) {
    put_trap(0, here(), TRAP_NEEDLE, 75);
    for (int i = 0; i < 200; ++i)
        trigger_trap(TRAP_NEEDLE, 0, false);
    // The test never sets the hit points, so 30 is the starting value, untouched after 200
    // needles.
    EXPECT_EQ(you.hp, 30);
    EXPECT_GT(count_said("A needle shoots out and hits you!"), 0);
    EXPECT_GT(you.duration[DURATION_POISONED], 0);
}

TEST_F(trap_effects_test, a_net_trap_that_fires_is_used_up_and_an_avoided_one_stays) {
    put_trap(0, here(), TRAP_NET, 75);
    int tries = 0;
    // Stops at the first avoided net, which is why the count below is exactly 1. The limit on
    // tries keeps a trap that is never avoided from hanging the test.
    while (count_said("A net swings high above you.") == 0 && tries++ < 50)
        trigger_trap(TRAP_NET, 0, true);
    ASSERT_EQ(count_said("A net swings high above you."), 1);
    // An earlier try may have dropped the net and cleared the trap, so the feature is checked only
    // if the trap survived.
    const bool fired_first = current_level.traps[0].type == TRAP_NONE;
    if (!fired_first) {
        EXPECT_EQ(feature_at(here()), 75);
    }

    put_trap(1, east(), TRAP_NET, 75);
    // Moving the player makes here() the second trap's cell, so a net dropped on the first cell is
    // not counted below.
    you.grid_pos = east().cell;
    trigger_trap(TRAP_NET, 1, false);
    EXPECT_EQ(current_level.traps[1].type, TRAP_NONE);
    EXPECT_EQ(feature_at(here()), feat_floor);
    EXPECT_EQ(items_at(here()), 1);
    // A caught player is held by the net that fell.
    if (you.is_caught()) {
        EXPECT_EQ(current_level.items[current_level.item_grid(here().cell)].plus2, 1);
    }
}

TEST_F(trap_effects_test, disarming_refuses_magic_berserkers_and_missing_traps) {
    put_trap(0, east(), TRAP_TELEPORT, 76);
    try_disarm_trap(hex_dir_east);
    try_disarm_trap(-hex_dir_east);
    // The same trap gave a different refusal a moment ago, so the berserk check must come before
    // the check for magic.
    you.duration[DURATION_BERSERK] = 5;
    try_disarm_trap(hex_dir_east);
    EXPECT_EQ(said(), "You can't disarm that trap.|Error - couldn't find that trap.|You are too berserk!");
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_EQ(current_level.traps[0].type, TRAP_TELEPORT);
}

TEST_F(trap_effects_test, a_disarmed_dart_trap_leaves_its_darts_and_floor) {
    you.skills[SKILL_TRAPS_DOORS] = 27;
    put_trap(0, east(), TRAP_DART, 75);
    int tries = 0;
    while (current_level.traps[0].type != TRAP_NONE && tries++ < 20) {
        // Refilled before each try so that harm from failed attempts can't add up over the 20
        // tries.
        you.hp = 30;
        try_disarm_trap(hex_dir_east);
    }
    ASSERT_EQ(current_level.traps[0].type, TRAP_NONE);
    EXPECT_NE(said().find("You have disarmed the trap."), std::string::npos);
    EXPECT_EQ(feature_at(east()), feat_floor);
    ASSERT_EQ(items_at(east()), 1);
    const item_record& darts = current_level.items[current_level.item_grid(east().cell)];
    EXPECT_EQ(darts.kind, MI_DART);
    EXPECT_GE(darts.quantity, 10);
    EXPECT_TRUE(you.turn_is_over);
}

}  // namespace
