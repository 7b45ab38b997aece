/*
 * Holds the one game_state; a reset replaces it whole, hooks included.
 */
#include "game/game_state.h"

game_state_record game_state;

void reset_game_state() { game_state = game_state_record{}; }

void game_state_record::run_size_check() const {
    if (size_check_hook)
        size_check_hook();
}
