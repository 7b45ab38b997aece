/*
 * Passes a redraw request to the hook in game_state, if set.
 */
#include "ui/redraw_everything.h"

#include "core/game_state.h"

void redraw_everything() {
    if (game_state.redraw_everything_hook)
        game_state.redraw_everything_hook();
}
