// What one evocation of the wielded item came to, and the Evocations skill that drives it.
#pragma once

#include "core/random.h"
#include "names/skill_names.h"
#include "world/player.h"

// done: something was evoked (otherwise "Nothing appears to happen."); exercise: how many
// times Evocations is trained; unevocable: the item has no power at all, so no turn is used.
struct evocation_result {
    bool done = false;
    int exercise = 0;
    bool unevocable = false;
};

// The item has no power at all.
inline constexpr evocation_result no_power{false, 0, true};

// The player's Evocations level, 0 to 27.
inline int evocations_level() { return you.skills[SKILL_EVOCATIONS]; }

// The exercise count of the devices trained on one chance in five: 1 or 0. Draws.
inline int exercise_one_time_in_five() { return one_chance_in(5) ? 1 : 0; }
