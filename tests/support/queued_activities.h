// The player's activity queue as a list of kinds, and filling it directly, for tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "world/player.h"

// The kinds in queue order, the current activity first.
inline std::vector<int> queued_kinds() {
    std::vector<int> kinds;
    for (const activity& a : you.activity_queue)
        kinds.push_back(a.kind);
    return kinds;
}

// Replaces the queue with activities of these kinds, five turns each.
inline void set_queue(std::initializer_list<int> kinds) {
    you.activity_queue.clear();
    for (const int kind : kinds)
        you.activity_queue.push_back({kind, 5, 0, 0});
}
