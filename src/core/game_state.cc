/*
 * Holds the shared state record; a reset assigns a fresh one, which also destroys any held
 * character lock.
 */
#include "core/game_state.h"

#include "core/global_resets.h"

game_state_record game_state;

void reset_game_state() { game_state = game_state_record{}; }

static const global_reset_registration reset_game_state_registration(280, reset_game_state, {"game_state"});

void game_state_record::run_size_check() const {
    if (size_check_hook)
        size_check_hook();
}
