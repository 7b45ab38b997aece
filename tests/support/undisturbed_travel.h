// Whole games of exploring and travel that nothing interrupts: no monster or trap stops the
// run and the player never starves, with main-loop cycles run until the game waits again.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "game/activity_queue.h"
#include "game/input_cycle.h"
#include "headless_console.h"
#include "printed_messages.h"
#include "quiet_level.h"
#include "world/player.h"

// No monster or trap stops travel, and the player never starves on the long walks.
inline void keep_travel_undisturbed() {
    clear_monsters_and_traps();
    you.nutrition = 6000;
}

// Main-loop cycles until no activity runs and the game waits for a key; false when the
// limit came first.
inline bool run_until_still(int limit) {
    try {
        for (int i = 0; i < limit; ++i) {
            run_one_cycle();
            keep_travel_undisturbed();
        }
    } catch (const headless_input_exhausted&) {
        // Travel stopped and the game asked for the next key.
    }
    return !activity_in_progress();
}

// Ctrl-O again after each stop for a discovery, until a message ends exploring; the presses
// it took, -1 when most_presses were not enough.
inline int explore_to_the_end(headless_host& host, int most_presses) {
    for (int presses = 1; presses <= most_presses; ++presses) {
        host.push_text("\x0f");
        EXPECT_TRUE(run_until_still(20000));
        if (was_printed("Done exploring.") || was_printed("Partly explored, can't reach some places."))
            return presses;
    }
    return -1;
}
