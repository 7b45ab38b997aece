// Redraws that the rules and the services ask of the view. The front installs the hooks that
// do them (install_front_hooks); before it has, a request draws nothing.
#pragma once

#include "core/hex_geometry.h"

// The map view drawn again now.
void request_view_redraw();
// The map view drawn again when it is stale; true when it was.
bool request_stale_view_redraw();
// One cell of the map view drawn again.
void request_view_cell_redraw(const coord_def& cell);
