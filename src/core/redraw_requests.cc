/*
 * Passes each redraw request on to its hook in game_state; while that hook is unset, nothing is
 * drawn and request_stale_view_redraw returns false.
 */
#include "core/redraw_requests.h"

#include "core/game_state.h"

void request_view_redraw() {
    if (game_state.redraw_view_hook)
        game_state.redraw_view_hook();
}

bool request_stale_view_redraw() {
    return game_state.redraw_stale_view_hook && game_state.redraw_stale_view_hook();
}

void request_view_cell_redraw(const coord_def& cell) {
    if (game_state.redraw_view_cell_hook)
        game_state.redraw_view_cell_hook(cell);
}
