// The player's queue of multi-turn activities: queueing, the step of each cycle and halting.
#pragma once

#include "names/activity_kinds.h"
#include "game/command_ids.h"
#include "world/player_activity.h"

// Run, rest and travel: their steps issue commands and end with the run state.
bool is_run_activity(int kind);
// Multidrop, travel and macro: activities queued while they run go in front of them.
bool is_parent_activity(int kind);

// Queues an activity; a zero-duration one that becomes current finishes at once.
void start_activity(int kind, int duration, int parm1, int parm2);
// In front of the first parent entry, else at the end; the index of the new entry.
int push_activity(const activity& entry);
// Removes the current activity; nothing when the queue is empty.
void pop_activity();

// The current activity's step of this cycle.
void continue_activity();
// Stops the current activity where its kind allows, dropping everything queued behind it.
void halt_activity();
// Drops every entry behind the current one.
void clear_pending_activities();
// Halts a butchering in progress.
void stop_butchering();

// The step of run, rest and travel.
void continue_run_activity(activity& current);
// The next rest or run command; cmd_no_command when a waiting key stopped it.
command_id next_run_or_rest_command();
