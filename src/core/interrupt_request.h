// Interrupts that the rules and the services offer to the player's activities. The front
// installs the queue that takes them (install_front_hooks); before it has, nothing is stopped.
#pragma once

#include <string>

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
