// Explosions: a bolt that bursts over a disc of cells around its target.
#pragma once

struct bolt;

void explode_bolt(bolt& beam, bool skip_centre = false, bool in_wall = false, bool stop_a = false, bool stop_b = false);
