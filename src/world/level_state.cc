// The record of the level the player is on, and its one instance.
#include "world/level_state.h"

#include <climits>
#include <new>

#include "core/global_resets.h"

level_state current_level;

void reset_current_level() {
    // Rebuilt in place, value-initialised as the global is: too large for a temporary.
    current_level.~level_state();
    ::new (&current_level) level_state();
}

static const global_reset_registration reset_current_level_registration(
    10, reset_current_level, {"current_level"});

void level_state::increment_turns_on_level() {
    if (turns_on_level < INT_MAX)
        ++turns_on_level;
}

unsigned int remembered_glyph(int x, int y) { return remembered_glyph(current_level.map_memory[x][y]); }
