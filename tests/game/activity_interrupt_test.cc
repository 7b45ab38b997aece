// Interruptions: the options' table, the queued follow-ups, the Lua hooks and the messages.
#include "game/activity_interrupt.h"

#include <gtest/gtest.h>

#include "game/activity_queue.h"
#include "game/movement_commands.h"
#include "lua/lua_state_manager.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_type_ids.h"
#include "options/option_values.h"
#include "world/player.h"
#include "view/monsters_in_view.h"
#include "view/view_drawing.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/queued_activities.h"
#include "../support/walking_level.h"

namespace {

// The default table is filled in again before each test, as one test below changes an entry of it.
class activity_interrupt_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        set_default_activity_interrupts(current_options);
        draw({"#########",
              "#...@...#",
              "#########"});
    }

    // The chunks share one Lua state, so a function defined by one call sees globals set by a
    // later one. A failed ASSERT here leaves only this helper: the test that called it is marked
    // failed but goes on.
    static void lua(const std::string& code) {
        ASSERT_EQ(user_lua.run_lua_string(code, "hooks"), 0) << user_lua.error;
    }
};

TEST_F(activity_interrupt_test, the_default_table_decides_which_activities_stop) {
    struct row {
        int kind;
        int interrupt;
        bool stops;
    };
    // The same interrupt can stop one kind and not another: a message stops a rest but not travel,
    // and losing hit points stops a macro but not a stair climb. A forced interrupt stops even the
    // climb.
    const row rows[] = {
        {ACT_MEMORISE, AI_STAT_CHANGE, true},     {ACT_MEMORISE, AI_TELEPORT, false},
        {ACT_BUTCHER, AI_TELEPORT, true},         {ACT_MACRO, AI_HP_LOSS, true},
        {ACT_REST, AI_MESSAGE, true},             {ACT_TRAVEL, AI_MESSAGE, false},
        {ACT_TRAVEL, AI_HUNGRY, true},            {ACT_DESCENDING_STAIRS, AI_HP_LOSS, false},
        {ACT_WEAPON_SWAP, AI_MONSTER_ATTACKS, false}, {ACT_INTERRUPTIBLE, AI_FORCE_INTERRUPT, true},
        {ACT_DESCENDING_STAIRS, AI_FORCE_INTERRUPT, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(activity_kind_name(r.kind) + " " + activity_interrupt_name(r.interrupt));
        // The activity is built on the spot and the queue is not touched: this function only
        // answers whether the activity would stop, while interrupt_activity acts on the answer.
        EXPECT_EQ(activity_stopped_by({r.kind, 1, 0, 0}, r.interrupt, interrupt_detail()), r.stops);
    }
}

TEST_F(activity_interrupt_test, a_stopped_follow_up_is_dropped_with_what_follows_unless_a_run_is_behind_it) {
    // The list runs from the front of the queue to its back. Losing hit points stops neither the
    // climb nor the swap; the drop is the first that can stop, so it goes and takes the armour
    // behind it along.
    set_queue({ACT_DESCENDING_STAIRS, ACT_WEAPON_SWAP, ACT_DROP_ITEM, ACT_ARMOUR_ON});
    EXPECT_TRUE(interrupt_activity(AI_HP_LOSS));
    EXPECT_EQ(queued_kinds(), (std::vector<int>{ACT_DESCENDING_STAIRS, ACT_WEAPON_SWAP}));

    // The travel behind the drop halts the whole queue; the stair climb cannot stop and goes
    // on alone.
    set_queue({ACT_DESCENDING_STAIRS, ACT_DROP_ITEM, ACT_TRAVEL});
    EXPECT_TRUE(interrupt_activity(AI_HP_LOSS));
    EXPECT_EQ(queued_kinds(), std::vector<int>{ACT_DESCENDING_STAIRS});

    // Nothing in this queue stops for lost hit points, so the call returns false and both
    // activities stay.
    set_queue({ACT_DESCENDING_STAIRS, ACT_WEAPON_SWAP});
    EXPECT_FALSE(interrupt_activity(AI_HP_LOSS));
    EXPECT_EQ(queued_kinds().size(), 2u);

    // With an empty queue even a forced interrupt has nothing to stop and returns false.
    you.activity_queue.clear();
    EXPECT_FALSE(interrupt_activity(AI_FORCE_INTERRUPT));
}

TEST_F(activity_interrupt_test, c_interrupt_activity_nil_keeps_true_stops_false_falls_through) {
    // The hook notes its arguments in seen and returns the global answer, so each case below only
    // has to set answer anew.
    lua("answer = nil seen = '' "
        "function c_interrupt_activity(kind, what, a, b) seen = kind .. ' ' .. what .. ' ' .. "
        "tostring(a) .. ' ' .. tostring(b) return answer end");
    const hit_point_loss loss{7, 3};
    const interrupt_detail detail(&loss);
    const activity eat{ACT_WEAPON_SWAP, 3, 0, 0};
    const activity memorise{ACT_MEMORISE, 3, 0, 0};
    // Nil and false are not the same answer. Nil keeps the memorising going although the table
    // would stop it; false hands the decision to the table, which stops the memorising but not the
    // weapon swap.
    EXPECT_FALSE(activity_stopped_by(memorise, AI_HP_LOSS, detail));
    lua("answer = true");
    EXPECT_TRUE(activity_stopped_by(eat, AI_HP_LOSS, detail));
    EXPECT_EQ(user_lua.error, "");
    lua("answer = false");
    EXPECT_TRUE(activity_stopped_by(memorise, AI_HP_LOSS, detail));
    EXPECT_FALSE(activity_stopped_by(eat, AI_HP_LOSS, detail));
    lua("result = seen");
    // The hook's last call was for the weapon swap, and 7 and 3 are the two numbers of the
    // hit_point_loss given above. If the assert fails, the chunk returns an error and the helper
    // reports it with the text in seen.
    lua("assert(seen == 'weapon_swap hp_loss 7 3', seen)");
}

TEST_F(activity_interrupt_test, a_message_reaches_the_hook_with_its_channel_keyword) {
    lua("got = '' function c_interrupt_activity(kind, what, text) got = text return nil end");
    set_queue({ACT_REST});
    const std::string text = "plain:Hello.";
    // The table stops a rest for a message, so the false here comes from the hook's nil.
    EXPECT_FALSE(interrupt_activity(AI_MESSAGE, interrupt_detail(text)));
    lua("assert(got == 'plain:Hello.', got)");
}

TEST_F(activity_interrupt_test, c_interrupt_macro_decides_for_macros_and_stops_them_when_missing) {
    const activity macro{ACT_MACRO, 1, 0, 0};
    // This has to run before the hook is defined, as it checks what happens to a macro without
    // one. Once the function exists its answer decides: false for a message, true for a hit point
    // loss.
    EXPECT_TRUE(activity_stopped_by(macro, AI_MESSAGE, interrupt_detail()));
    lua("function c_interrupt_macro(what) return what == 'hp_loss' end");
    EXPECT_FALSE(activity_stopped_by(macro, AI_MESSAGE, interrupt_detail()));
    EXPECT_TRUE(activity_stopped_by(macro, AI_HP_LOSS, interrupt_detail()));
}

TEST_F(activity_interrupt_test, ch_stop_run_overrides_the_table_for_a_monster_seen_while_resting) {
    monsters& m = make(0, MONS_GOBLIN, beside(hex_dir_east).cell, BEH_SEEK);
    // The zero direction makes this a rest rather than a run, here of 100 turns.
    start_run(you.auto_move, hex_zero, 100);
    const interrupt_detail seen(&m, "newly seen");
    const activity rest{ACT_REST, 1, 0, 0};
    lua("function ch_stop_run(m) return false end");
    // By default the table stops a rest for a seen monster, and the hook's false wins over that.
    // The second half turns both round: the table entry is cleared and the hook's true wins.
    EXPECT_FALSE(activity_stopped_by(rest, AI_SEE_MONSTER, seen));
    current_options.activity_interrupts[ACT_REST][AI_SEE_MONSTER] = false;
    lua("function ch_stop_run(m) return true end");
    EXPECT_TRUE(activity_stopped_by(rest, AI_SEE_MONSTER, seen));
}

TEST_F(activity_interrupt_test, a_monster_stopping_a_rest_comes_into_view_or_is_too_close) {
    monsters& m = make(0, MONS_GOBLIN, beside(hex_dir_east).cell, BEH_SEEK);
    for (const bool was_in_view : {false, true}) {
        SCOPED_TRACE(was_in_view);
        forget_said();
        // This flag picks the wording. Without it the goblin "comes into view"; with it another
        // message is printed, of which only the monster's name is checked.
        m.flags = was_in_view ? MF_WAS_IN_VIEW : 0;
        start_run(you.auto_move, hex_zero, 100);
        set_queue({ACT_REST});
        draw_view_window(true, true);
        EXPECT_TRUE(interrupt_activity(AI_SEE_MONSTER, interrupt_detail(&m, "newly seen")));
        EXPECT_FALSE(activity_in_progress());
        EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
        const std::string text = said();
        if (!was_in_view)
            EXPECT_EQ(text, "A goblin comes into view.");
        else
            EXPECT_NE(text.find("goblin"), std::string::npos) << text;
        EXPECT_EQ(last_printed_channel(), MSGCH_WARN);
    }
}

// The words of its weapon follow; a dancing weapon is its weapon and says nothing more.
TEST_F(activity_interrupt_test, an_armed_monster_coming_into_view_is_said_to_wield_its_weapon) {
    const struct {
        int type;
        const char* text;
    } rows[] = {
        {MONS_GOBLIN, "A goblin comes into view. It is wielding a club."},
        {MONS_DANCING_WEAPON, "A club comes into view."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        forget_said();
        // Both rounds build their monster in slot 0, so the second replaces the first.
        monsters& m = make(0, row.type, beside(hex_dir_east).cell, BEH_SEEK);
        current_level.items[0] = make_item(ICLASS_WEAPON, 0);
        // A monster's inventory holds an index into the level's items, not the item itself, so the
        // club is put at index 0 and the weapon slot points there.
        m.inventory[MSLOT_WEAPON] = 0;
        start_run(you.auto_move, hex_zero, 100);
        set_queue({ACT_REST});
        draw_view_window(true, true);
        EXPECT_TRUE(interrupt_activity(AI_SEE_MONSTER, interrupt_detail(&m, "newly seen")));
        EXPECT_EQ(said(), row.text);
    }
}

TEST_F(activity_interrupt_test, an_unseen_attacker_switches_autopickup_and_autoprayer_off_once) {
    monsters& m = make(0, MONS_GOBLIN, beside(hex_dir_east).cell, BEH_SEEK);
    // The goblin stands beside the player, but the enchantment keeps it out of sight, which makes
    // it an unseen attacker.
    monster_add_enchantment(m, monster_enchantment(ench_invisible, 1, ench_source_other, 50));
    current_options.autopickup_on = current_options.autoprayer_on = current_options.safe_autopickup = true;
    // The first interrupt switches both options off and prints the line. The second finds them off
    // already and adds nothing, so said() holds a single message. The test queues no activity: the
    // switching does not need one to stop.
    interrupt_activity(AI_MONSTER_ATTACKS, interrupt_detail(&m, ""));
    interrupt_activity(AI_HIT_MONSTER, interrupt_detail(&m, ""));
    EXPECT_EQ(said(), "Deactivating autoprayer and autopickup; reactivate with Ctrl+V and Ctrl+A.");
    EXPECT_FALSE(current_options.autopickup_on);
    EXPECT_FALSE(current_options.autoprayer_on);
}

}  // namespace
