// What the scans of the cells round the player read of it: its cell, its silence and its god.
#pragma once

#include "core/hex_geometry.h"

struct player_whereabouts {
    hex_pos position{coord_def(0, 0)};
    bool silenced = false;  // the timed effect silence (33) is running
    int god = 0;            // the god worshipped; 0 none, 14 Beogh
};

// The values of you.
player_whereabouts current_player_whereabouts();
