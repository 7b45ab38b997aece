/*
 * Passes each interrupt to the hook held in game_state; without one the answer is false.
 */
#include "core/interrupt_request.h"

#include "core/game_state.h"

bool interrupt_activity(int interrupt, const interrupt_detail& detail) {
    return game_state.interrupt_hook && game_state.interrupt_hook(interrupt, detail);
}
