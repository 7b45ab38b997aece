// Offering an interrupt to the queue of multi-turn activities, with the payload it carries.
#pragma once

#include <string>

#include "core/interrupt_request.h"
#include "names/activity_kinds.h"
#include "world/player_activity.h"

// What interrupt_activity does once the front installed it: true when an activity was stopped
// or queued activities were discarded.
bool offer_interrupt(int interrupt, const interrupt_detail& detail);

// Whether the interrupt stops this activity: the Lua hooks, else force or the options' table.
bool activity_stopped_by(const activity& current, int interrupt, const interrupt_detail& detail);
// 1 stop, -1 keep going, 0 no opinion; 1 for everything without a Lua state or for force.
int ask_lua_about_interrupt(const activity& current, int interrupt, const interrupt_detail& detail);
// The messages when a monster stops a run, rest or travel.
void interrupt_activity_for(int interrupt, const interrupt_detail& detail, int activity_kind);
// Switches automatic prayer and pickup off when an unseen monster fights the player.
void autotoggle_for_unseen_attacker(int interrupt, const interrupt_detail& detail);
// Offers the message interrupt for a printed message outside the sound, talk, equipment and
// diagnostics channels; subscribed to the messages.
void interrupt_for_message(const std::string& text, int channel, int param);
