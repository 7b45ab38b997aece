/*
 * Keeps the queue of multi-turn activities, whose front entry is the current one, and advances it
 * by one step for each call of continue_activity. Runs, rests and travel issue game commands, a
 * macro resumes its Lua code, and other kinds count down their duration. At zero, finish_activity
 * applies the effect, pops the entry and calls back for the next. Run activities also depend on
 * the run state in you.auto_move, so the halting code ends both together.
 */
#include "game/activity_queue.h"

#include "world/level_state.h"
#include "game/activity_finish.h"
#include "items/butchering.h"
#include "items/drop_commands.h"
#include "game/command_direction.h"
#include "game/command_dispatch.h"
#include "game/lua_key_macro.h"
#include "game/travel_commands.h"
#include "items/item_name.h"
#include "options/option_values.h"
#include "player/rest_safety.h"
#include "world/player.h"
#include "world/run_state.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "view/view_drawing.h"

namespace {

std::deque<activity>& queue() { return you.activity_queue; }

// Null means the activity starts without a message.
const char* start_message(int kind) {
    switch (kind) {
    case ACT_ARMOUR_ON: return "You start putting on your armour.";
    case ACT_ARMOUR_OFF: return "You start removing your armour.";
    case ACT_MEMORISE: return "You start memorising the spell.";
    case ACT_PASSWALL: return "You begin to meditate on the wall.";
    case ACT_LEAP_FROM_SHADOWS: return "You brace yourself against the wall.";
    default: return nullptr;
    }
}

std::string armour_name(int slot) {
    if (slot < 0 || slot >= ENDOFPACK)
        return "your armour";
    return item_display_name(you.inventory[slot], 5);
}

void print_continue_message(const activity& current) {
    switch (current.kind) {
    case ACT_ARMOUR_ON:
        mpr("You continue putting on " + armour_name(current.parm1) + ".", MSGCH_MULTITURN_ACTION);
        break;
    case ACT_ARMOUR_OFF:
        mpr("You continue taking off " + armour_name(current.parm1) + ".", MSGCH_MULTITURN_ACTION);
        break;
    case ACT_MEMORISE: mpr("You continue memorising.", MSGCH_MULTITURN_ACTION); break;
    case ACT_BUTCHER: mpr("You continue butchering the corpse.", MSGCH_MULTITURN_ACTION); break;
    case ACT_PASSWALL: mpr("You continue meditating on the rock.", MSGCH_MULTITURN_ACTION); break;
    case ACT_LEAP_FROM_SHADOWS: mpr("You prepare to leap.", MSGCH_MULTITURN_ACTION); break;
    default: break;
    }
}

// The corpse must still be a corpse under the player, else the butchering finishes now.
void butcher_step(activity& current) {
    item_record* corpse = corpse_under_player(current.parm1);
    // With the duration at 0, continue_activity finishes the entry in this same step, and
    // finish_butchering reports the stop.
    if (!corpse) {
        current.duration = 0;
        return;
    }
    // Lowering parm2 to 99 makes the message appear once. With parm2 at 120 and the corpse's
    // special down to 99 it prints; on the next step parm2 is below 100 and the test fails.
    if (corpse->special < 100 && current.parm2 >= 100) {
        mpr("The corpse rots.", MSGCH_ROTTEN_MEAT);
        current.parm2 = 99;
    }
    // The count is kept on the corpse itself, not in the queue entry.
    ++corpse->plus2;
}

// Entries whose items already left the pack go; an empty list ends the multidrop.
bool multidrop_step() {
    discard_dropped_multidrop_entries();
    if (!multidrop_list.empty())
        return false;
    // After this pop the caller's reference to the front entry is dead; the true result tells
    // continue_activity to return without touching it.
    pop_activity();
    return true;
}

void halt_run_state_of(int kind) {
    // The mode test avoids halting a run state that has already ended.
    if (is_run_activity(kind) && you.auto_move.mode() != RMODE_NOT_RUNNING)
        halt_travel();
}

void halt_butchering(bool swap_behind, int swap_slot) {
    if (!swap_behind) {
        mpr("You stop butchering the corpse.");
        return;
    }
    // A swap slot outside the pack, such as -1, stands for bare hands.
    const std::string weapon = swap_slot < 0 || swap_slot >= ENDOFPACK
                                   ? std::string("unarmed combat")
                                   : "your " + item_display_name(you.inventory[swap_slot], 10);
    mpr("You stop butchering the corpse; not switching back to " + weapon + ".", MSGCH_WARN);
}

}  // namespace

bool is_run_activity(int kind) { return kind == ACT_RUN || kind == ACT_REST || kind == ACT_TRAVEL; }

bool is_parent_activity(int kind) {
    return kind == ACT_MULTIDROP || kind == ACT_TRAVEL || kind == ACT_MACRO;
}

void start_activity(int kind, int duration, int parm1, int parm2) {
    const activity entry{kind, duration, parm1, parm2};
    if (duration != 0) {
        if (const char* text = start_message(kind))
            mpr(text, MSGCH_MULTITURN_ACTION);
        push_activity(entry);
        return;
    }
    // Index 0 means nothing is ahead of it, or just a parent entry it was put in front of. Behind
    // another activity it waits until continue_activity reaches it.
    if (push_activity(entry) == 0)
        finish_activity(entry);
}

int push_activity(const activity& entry) {
    // With butchering and travel queued, a weapon swap goes in at index 1, after the butchering
    // but before the travel resumes.
    for (std::size_t i = 0; i < queue().size(); ++i)
        if (is_parent_activity(queue()[i].kind)) {
            queue().insert(queue().begin() + static_cast<long>(i), entry);
            return static_cast<int>(i);
        }
    queue().push_back(entry);
    return static_cast<int>(queue().size()) - 1;
}

void pop_activity() {
    if (!queue().empty())
        queue().pop_front();
}

void continue_activity() {
    if (queue().empty())
        return;
    // A reference into the queue, so it must not be used once a call below may have popped or
    // inserted entries.
    activity& current = queue().front();
    if (is_run_activity(current.kind)) {
        // A prayer started here ends the step.
        if (autoprayer_turn())
            return;
        continue_run_activity(current);
        return;
    }
    if (current.kind == ACT_MACRO) {
        continue_lua_macro();
        return;
    }
    if (current.kind == ACT_BUTCHER)
        butcher_step(current);
    if (current.kind == ACT_MULTIDROP && multidrop_step())
        return;
    // An entry of duration 2 counts down on two calls and finishes on the third.
    if (current.duration <= 0) {
        finish_activity(current);
        return;
    }
    --current.duration;
    print_continue_message(current);
    // Dropping comes last because it may change the queue and leave current invalid.
    if (current.kind == ACT_MULTIDROP)
        drop_next_multidrop_entry();
}

void clear_pending_activities() {
    // Works from the back and leaves the front entry alone. Each kind is read before its entry
    // goes, so that a run state belonging to it can be ended too.
    while (queue().size() > 1) {
        const int kind = queue().back().kind;
        queue().pop_back();
        halt_run_state_of(kind);
    }
}

void halt_activity() {
    if (queue().empty())
        return;
    const activity halted = queue().front();
    // The swap back to the weapon has to be looked up before the next call discards it, as the
    // butchering message names that weapon.
    const bool swap_behind =
        halted.kind == ACT_BUTCHER && queue().size() >= 2 && queue()[1].kind == ACT_WEAPON_SWAP;
    const int swap_slot = swap_behind ? queue()[1].parm1 : -1;
    clear_pending_activities();
    // The entries behind are already gone by now, even for a kind that cannot be stopped and so
    // stays at the front.
    switch (halted.kind) {
    case ACT_MEMORISE: mpr("Your memorisation is interrupted."); break;
    case ACT_BUTCHER: halt_butchering(swap_behind, swap_slot); break;
    case ACT_PASSWALL: mpr("Your meditation is interrupted."); break;
    case ACT_LEAP_FROM_SHADOWS: mpr("Your leap is interrupted."); break;
    case ACT_MULTIDROP:
        if (!multidrop_list.empty())
            mpr("You stop dropping stuff.");
        break;
    case ACT_RUN:
    case ACT_REST:
    case ACT_TRAVEL:
    case ACT_MACRO:
    case ACT_INTERRUPTIBLE: break;
    default: return;  // cannot be stopped once begun
    }
    pop_activity();
    halt_run_state_of(halted.kind);
    if (is_run_activity(halted.kind))
        draw_turn_counter();
}

void stop_butchering() {
    if (current_activity_kind() == ACT_BUTCHER)
        halt_activity();
}

void continue_run_activity(activity& current) {
    // The run state ended elsewhere, so its leftover queue entry is removed without issuing a
    // command.
    if (you.auto_move.mode() == RMODE_NOT_RUNNING) {
        draw_turn_counter();
        pop_activity();
        return;
    }
    if (you.turn_is_over)
        return;
    // Copied because the dispatched command may change the queue and invalidate current.
    const int kind = current.kind;
    const command_id command = kind == ACT_TRAVEL ? travel_step_command() : next_run_or_rest_command();
    if (command != cmd_no_command) {
        if (kind != ACT_REST)
            mesclr(false);
        dispatch_command(command);
    }
    // The command may have ended the run. The kind is checked again so that an activity now at the
    // front is not popped in its place.
    if (you.auto_move.mode() == RMODE_NOT_RUNNING && is_run_activity(current_activity_kind())) {
        pop_activity();
        draw_turn_counter();
    }
    // The command put another activity in front without using up the turn, so that one gets its
    // step now.
    if (you.auto_move.mode() != RMODE_NOT_RUNNING && !you.turn_is_over && activity_in_progress() &&
        !is_run_activity(current_activity_kind()))
        continue_activity();
}

command_id next_run_or_rest_command() {
    if (kbhit()) {
        halt_travel();
        return cmd_no_command;
    }
    run_state& run = you.auto_move;
    if (run.is_resting()) {
        run.count_down();
        // Printed when the countdown ends with hit points and magic just as they were at the
        // start. The last turn's search command is still returned.
        if (run.mode() == RMODE_NOT_RUNNING && you.hp == run.start_hp &&
            you.magic_points == run.start_magic)
            mpr("Done searching.");
        return cmd_search_one_turn;
    }
    if (current_options.travel_delay > 0)
        console_delay(current_options.travel_delay);
    return move_command_for(run.direction);
}
