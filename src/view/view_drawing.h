// Drawing the status panel and the map view, as far as the rest of the game asks for it.
#pragma once

// The fixed labels of the status panel.
void draw_status_panel();
// Rewrites the status values whose redraw flags are set.
void update_status_panel();
// The description of the current place on the status panel, with a note of the arrival.
void announce_new_level();
// The turn counter on the status panel when the option to show turns is on.
void draw_turn_counter();
// Recomputes what the player sees and draws the map view.
void draw_view_window(bool draw, bool do_updates);

struct coord_def;
// When the view was last drawn on an earlier turn than the current one, draws it and returns
// true; else false.
bool redraw_view_if_stale();
// Redraws one cell in sight at once, after a monster moved or died.
void redraw_view_cell(const coord_def& cell);
