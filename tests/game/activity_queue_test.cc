// The activity queue: queueing in front of parents, the steps, finishing and halting.
#include "game/activity_queue.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "items/butchering.h"
#include "game/movement_commands.h"
#include "../support/printed_messages.h"
#include "../support/queued_activities.h"
#include "../support/walking_level.h"
#include "world/player.h"

namespace {

class activity_queue_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#######",
              "#..@..#",
              "#######"});
    }

    // A corpse on the cell, with its rot count; its item index.
    int put_corpse(const hex_pos& p, int rot = 200) {
        const int index = put_item(p, ICLASS_CORPSE, 0);
        current_level.items[index].special = rot;
        return index;
    }
};

TEST_F(activity_queue_test, a_zero_duration_activity_on_an_empty_queue_finishes_at_once) {
    // With no activity before it this one is finished inside the call, so the finishing message is
    // printed without any continue step.
    start_activity(ACT_EAT, 0, 0, 0);
    EXPECT_FALSE(activity_in_progress());
    EXPECT_EQ(said(), "You finish eating.");
}

TEST_F(activity_queue_test, new_activities_go_in_front_of_the_first_parent_in_the_order_queued) {
    // Travel and macro are parents, the others are not. Eating comes first and travel goes behind
    // it; the macro goes in front of travel; the drop and then the swap go in front of the macro,
    // which is now the first parent. That gives eat, drop, swap, macro, travel.
    start_activity(ACT_EAT, 3, 0, 0);
    start_activity(ACT_TRAVEL, 1, 0, 0);
    start_activity(ACT_MACRO, 1, 0, 0);
    start_activity(ACT_DROP_ITEM, 1, 0, 1);
    start_activity(ACT_WEAPON_SWAP, 1, -1, 0);
    EXPECT_EQ(queued_kinds(), (std::vector<int>{ACT_EAT, ACT_DROP_ITEM, ACT_WEAPON_SWAP, ACT_MACRO, ACT_TRAVEL}));
    // A zero-duration activity behind others waits its turn.
    start_activity(ACT_INTERRUPTIBLE, 0, 0, 0);
    EXPECT_EQ(queued_kinds()[3], ACT_INTERRUPTIBLE);
}

TEST_F(activity_queue_test, duration_n_gives_n_continue_steps_then_the_finish_and_the_next_step) {
    start_activity(ACT_PASSWALL, 2, 0, 0);
    // The swap has no duration but stands behind the passwall, so it is not finished at once. Its
    // -1 stands for bare hands, as the last message shows.
    start_activity(ACT_WEAPON_SWAP, 0, -1, 0);
    EXPECT_EQ(said(), "You begin to meditate on the wall.");
    // With duration 2 the first two steps each print a "continue" line and leave the queue as it
    // was; only the third step finishes.
    continue_activity();
    continue_activity();
    EXPECT_EQ(queued_kinds(), (std::vector<int>{ACT_PASSWALL, ACT_WEAPON_SWAP}));
    // The finish pops the passwall and the swap behind it finishes in the same step.
    continue_activity();
    EXPECT_FALSE(activity_in_progress());
    // said() joins the messages with "|" in the order they were printed.
    EXPECT_EQ(said(), "You begin to meditate on the wall.|You continue meditating on the rock.|"
                      "You continue meditating on the rock.|You finish merging with the rock.|"
                      "You switch back to your bare hands.");
}

TEST_F(activity_queue_test, halting_stops_only_the_kinds_that_can_stop) {
    struct row {
        int kind;
        bool stops;
        const char* message;
    };
    const row rows[] = {
        {ACT_MEMORISE, true, "Your memorisation is interrupted."},
        {ACT_PASSWALL, true, "Your meditation is interrupted."},
        {ACT_LEAP_FROM_SHADOWS, true, "Your leap is interrupted."},
        {ACT_BUTCHER, true, "You stop butchering the corpse."},
        {ACT_INTERRUPTIBLE, true, ""},
        {ACT_ARMOUR_ON, false, ""},
        {ACT_EAT, false, ""},
        {ACT_DESCENDING_STAIRS, false, ""},
        {ACT_UNINTERRUPTIBLE, false, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(activity_kind_name(r.kind));
        you.activity_queue.clear();
        you.activity_queue.push_back({r.kind, 3, 0, 0});
        // The drop behind shows what becomes of follow-ups: it is dropped in every row. If the
        // front activity can stop, the queue ends up empty; if not, that activity alone stays, and
        // no message is printed.
        you.activity_queue.push_back({ACT_DROP_ITEM, 1, 0, 0});
        forget_said();
        halt_activity();
        EXPECT_EQ(said(), r.message);
        EXPECT_EQ(queued_kinds(), r.stops ? std::vector<int>{} : std::vector<int>{r.kind});
    }
    halt_activity();  // an empty queue is left alone
}

TEST_F(activity_queue_test, halting_a_butchering_names_the_weapon_it_will_not_switch_back_to) {
    start_activity(ACT_BUTCHER, 3, 0, 200);
    // The swap lands behind the butchering, and halting looks at it to word the message: -1
    // becomes "unarmed combat". The swap itself is dropped with the rest.
    start_activity(ACT_WEAPON_SWAP, 1, -1, 0);
    halt_activity();
    EXPECT_EQ(said(), "You stop butchering the corpse; not switching back to unarmed combat.");
    EXPECT_EQ(last_printed_channel(), MSGCH_WARN);
    EXPECT_FALSE(activity_in_progress());
}

TEST_F(activity_queue_test, butchering_cuts_the_corpse_under_the_player_and_it_rots_once) {
    const int corpse = put_corpse(here(), 100);
    // The last argument is the corpse's rot count at the start, which the activity keeps to notice
    // a change.
    start_activity(ACT_BUTCHER, 2, corpse, 100);
    EXPECT_TRUE(item_is_being_butchered(&current_level.items[corpse]));
    // The corpse now has 99 against the remembered 100, so the next step says that it rots. The
    // step after that stays silent about it, as the change has been noted.
    current_level.items[corpse].special = 99;
    continue_activity();
    continue_activity();
    // Each continue step adds one to the corpse's plus2, so the work done is kept on the item.
    EXPECT_EQ(current_level.items[corpse].plus2, 2);
    continue_activity();
    EXPECT_EQ(said(), "The corpse rots.|You continue butchering the corpse.|You continue butchering the corpse.|"
                      "You finish chopping the corpse into pieces.");
    EXPECT_FALSE(item_is_being_butchered(&current_level.items[corpse]));
}

TEST_F(activity_queue_test, a_corpse_that_left_the_players_cell_is_never_butchered) {
    // The same item index now names a corpse elsewhere: the finish leaves it alone.
    const int corpse = put_corpse(beside(hex_dir_east));
    start_activity(ACT_BUTCHER, 3, corpse, 200);
    // Three steps were asked for, but the first already finds the corpse on another cell: it ends
    // the activity and leaves plus2 at 0.
    continue_activity();
    EXPECT_EQ(said(), "You stop butchering the corpse.");
    EXPECT_EQ(current_level.items[corpse].plus2, 0);
    EXPECT_FALSE(activity_in_progress());
}

TEST_F(activity_queue_test, a_rest_counts_down_and_ends_with_done_searching_only_when_nothing_changed) {
    for (const bool healed : {false, true}) {
        SCOPED_TRACE(healed);
        forget_said();
        // A rest of 2 gives two search commands, and the second one also ends the run.
        start_run(you.auto_move, hex_zero, 2);
        EXPECT_EQ(next_run_or_rest_command(), cmd_search_one_turn);
        // Lowering the recorded starting hit points has the same effect as healing one point since
        // the rest began. It must come after start_run, which sets up the rest, and before the
        // last turn, where the comparison decides about "Done searching."
        if (healed)
            --you.auto_move.start_hp;
        EXPECT_EQ(next_run_or_rest_command(), cmd_search_one_turn);
        EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
        EXPECT_EQ(said(), healed ? "" : "Done searching.");
    }
}

TEST_F(activity_queue_test, a_waiting_key_stops_a_run_and_the_next_step_pops_it) {
    start_running(hex_zero, 100);
    ASSERT_EQ(current_activity_kind(), ACT_REST);
    // The waiting key only ends the run's mode and yields no command. The rest is still queued
    // until the next continue step sees that the run is over and pops it.
    host().push_char('x');
    EXPECT_EQ(next_run_or_rest_command(), cmd_no_command);
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
    continue_activity();
    EXPECT_FALSE(activity_in_progress());
}

}  // namespace
