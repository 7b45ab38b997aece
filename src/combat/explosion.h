// Explosions of bolts.
#pragma once

struct bolt;

void explode_bolt(bolt& beam, bool skip_centre = false, bool in_wall = false, bool stop_a = false, bool stop_b = false);
