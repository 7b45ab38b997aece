// Where a bolt's flight ends, and explosions: the named bolts that burst, and the blast itself,
// spread over the cells around its centre, drawn ring by ring and acting on every cell reached.
#pragma once

struct bolt;

// The target becomes the end cell (x, y); exploding and cloud bolts burst, vapour bolts spread
// their clouds. A tracer spreads no cloud.
void bolt_end_effects(bolt& beam, int x, int y);
// The explosion of a bolt named in the table of named explosions (any other name explodes as
// software bugs): its flavour, radius and message, seen or heard, then explode_bolt.
void bolt_named_explosion(bolt& beam);
// The blast of explosion_radius (at most 9) round the target, moved along the line from the
// source to the first solid cell unless the call is in_wall with both stop flags clear.
void explode_bolt(bolt& beam, bool skip_centre = false, bool in_wall = false, bool stop_a = false,
                  bool stop_b = false);
