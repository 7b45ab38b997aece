// The tutorial's state, kept at the end of the options record: its pending hints, the
// command flags and counters of the current run, and the chosen character.
#pragma once

#include <array>
#include <cstdint>

constexpr int NUM_TUTORIAL_HINTS = 48;

// Plain record. The options' defaults and the options file never touch it; it starts all
// zero and false, which is the tutorial off.
struct tutorial_state {
    // Indexed by hint number; true while the hint has not been given.
    std::array<bool, NUM_TUTORIAL_HINTS> tutorial_hints_pending{};
    bool tutorial_explore_pending = false;
    bool tutorial_stash_search_pending = false;
    bool tutorial_travel_pending = false;
    std::uint32_t tutorial_spell_count = 0;
    std::uint32_t tutorial_throw_count = 0;
    std::uint32_t tutorial_berserk_count = 0;
    std::uint32_t tutorial_melee_count = 0;
    // The turn count at the last call of the rest reminder.
    std::uint32_t tutorial_rest_turn = 0;
    // A hint was printed in this cycle of the main loop.
    bool tutorial_hint_shown = false;
    // 0 to 2, the chosen tutorial character.
    int tutorial_kind = 0;
    // The tutorial runs exactly while this is not 0.
    int tutorial_hints_left = 0;
};
