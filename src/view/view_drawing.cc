#include "view/view_drawing.h"

#include "core/hex_geometry.h"
#include "player/player.h"

// TODO: the status panel and the map view are drawn by the display subsystem;
// until it exists there is nothing on the screen for these to draw.

void draw_status_panel() {
    // TODO: the panel's labels.
}

void update_status_panel() {
    // TODO: the values whose redraw flags are set.
}

void announce_new_level() {
    // TODO: the place description and the level-entered note.
}

void draw_turn_counter() {
    // TODO: the turn counter when show_turns is set.
}

void draw_view_window(bool draw, bool do_updates) {
    (void)draw;
    (void)do_updates;
    // TODO: line of sight and the map view.
}

bool redraw_view_if_stale() {
    if (you.last_view_update >= you.num_turns)
        return false;
    draw_view_window(true, false);
    return true;
}

void redraw_view_cell(const coord_def&) {
    // TODO: rebuild the cell's sight-window entry and write its glyph, with the map view.
}
