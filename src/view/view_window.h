// The map view: the sight window filled with items, clouds and monsters, the remembered map
// kept up to date, and the whole window written to the console in one call.
#pragma once

#include <string>

#include "core/fixed_array.h"
#include "world/level_state.h"

// What lies under a monster or cloud drawn in the sight window; 0 nothing saved.
extern FixedArray<unsigned int, view_window_size, view_window_size> under_objects;
void reset_under_objects();

// The cloud colour the view draws for a cloud type and its decay; flames and freezing
// vapour of long life and poison gases draw at random.
unsigned short cloud_display_colour(int type, int decay);

// draw_view_window, redraw_view_if_stale and redraw_view_cell (view/view_drawing.h) are
// defined with this unit.

// The glyph the view shows at a storage cell: its sight-window entry when in sight (a
// secret door as its wall), else the remembered glyph.
unsigned view_cell_glyph(int x, int y);

// The view as plain ascii lines for the character dump: blank rows and columns round it
// cut away, each row ended by "\n"; empty for a blank view.
std::string view_screenshot();
