// Finishing armour: the slots it fills or empties, identification first, and the egos' words.
#include "game/activity_finish.h"

#include <gtest/gtest.h>

#include "names/activity_kinds.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/walking_level.h"
#include "world/player.h"

namespace {

// Each test starts with three unworn pieces of armour in inventory slots 0 (leather armour), 1
// (helmet) and 2 (boots), and the tests name them by these numbers.
class activity_finish_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#####", "#.@.#", "#####"});
        you.inventory[0] = make_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR);
        you.inventory[1] = make_item(ICLASS_ARMOUR, ARM_HELMET);
        you.inventory[2] = make_item(ICLASS_ARMOUR, ARM_BOOTS);
    }
    // The new activity goes to the back but the front one is finished, so this handles the right
    // one only if the queue was empty. Two calls in a row therefore rely on finishing to pop its
    // activity, which the first test checks at its end.
    static void finish(int kind, int slot) {
        you.activity_queue.push_back({kind, 0, slot, 0});
        finish_activity(you.activity_queue.front());
    }
};

TEST_F(activity_finish_test, taking_off_empties_body_armour_always_and_other_slots_only_when_they_match) {
    you.equipment[EQ_BODY_ARMOUR] = 5;  // another slot recorded there
    you.equipment[EQ_HELMET] = 3;
    // Item 0 comes off while the body slot records 5, and the slot is still set to -1. Item 1
    // comes off while the helmet slot records 3, so that slot keeps its 3.
    finish(ACT_ARMOUR_OFF, 0);
    finish(ACT_ARMOUR_OFF, 1);
    EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], -1);
    EXPECT_EQ(you.equipment[EQ_HELMET], 3);
    EXPECT_FALSE(you.activity_queue.size());
}

TEST_F(activity_finish_test, putting_on_identifies_first_and_names_the_ego) {
    you.inventory[2].special = 1;  // running
    finish(ACT_ARMOUR_ON, 2);
    EXPECT_EQ(you.equipment[EQ_BOOTS], 2);
    EXPECT_TRUE(item_fully_identified(you.inventory[2]));
    const std::vector<std::string> said_lines = printed_messages();
    ASSERT_EQ(said_lines.size(), 2u);
    EXPECT_NE(said_lines[0].find("running"), std::string::npos) << said_lines[0];
    EXPECT_EQ(said_lines[1], "You feel quick on your feet.");

    forget_said();
    // With hooves the boots' message no longer speaks of feet.
    you.mutation[MUT_HOOVES] = 1;
    finish(ACT_ARMOUR_ON, 2);
    EXPECT_EQ(printed_messages().back(), "You feel quick.");
}

TEST_F(activity_finish_test, body_armour_melts_icy_armour) {
    you.duration[DURATION_ICY_ARMOUR] = 9;
    finish(ACT_ARMOUR_ON, 0);
    EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], 0);
    EXPECT_EQ(you.duration[DURATION_ICY_ARMOUR], 0);
    EXPECT_EQ(printed_messages().back(), "Your icy armour melts away.");
}

}  // namespace
