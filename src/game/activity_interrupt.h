// Offering an interrupt to the queue of multi-turn activities, with the payload it carries.
#pragma once

#include <string>

#include "names/activity_kinds.h"
#include "world/player_activity.h"

class monsters;

struct hit_point_loss {
    int amount = 0;
    int death_type = 0;
};

// What an interrupt carries: nothing, a text, a monster or a hit-point loss.
struct interrupt_detail {
    enum payload_kind : int { none = 0, number = 1, text = 2, monster = 3, hp_loss = 4 };

    int kind = none;
    // Points into the caller's data, which must outlive the call.
    const void* value = nullptr;
    std::string context;

    interrupt_detail() = default;
    explicit interrupt_detail(const std::string& message) : kind(text), value(message.c_str()) {}
    interrupt_detail(const monsters* mon, const std::string& context_)
        : kind(monster), value(mon), context(context_) {}
    explicit interrupt_detail(const hit_point_loss* loss) : kind(hp_loss), value(loss) {}

    const char* text_value() const { return kind == text ? static_cast<const char*>(value) : nullptr; }
};

// True when an activity was stopped or queued activities were discarded.
bool interrupt_activity(int interrupt, const interrupt_detail& detail = interrupt_detail());

// Whether the interrupt stops this activity: the Lua hooks, else force or the options' table.
bool activity_stopped_by(const activity& current, int interrupt, const interrupt_detail& detail);
// 1 stop, -1 keep going, 0 no opinion; 1 for everything without a Lua state or for force.
int ask_lua_about_interrupt(const activity& current, int interrupt, const interrupt_detail& detail);
// The messages when a monster stops a run, rest or travel.
void interrupt_activity_for(int interrupt, const interrupt_detail& detail, int activity_kind);
// Switches automatic prayer and pickup off when an unseen monster fights the player.
void autotoggle_for_unseen_attacker(int interrupt, const interrupt_detail& detail);
