// A bolt and the clouds of the cells it crosses: fire and cold against clouds, the clouds a
// bolt leaves behind it, and the clouds an explosion fills its cells with.
#pragma once

struct bolt;

// Not for tracers. 5, the range a bolt loses when fire meets cold in the cell's cloud (the
// cloud is gone), else 0; an exploding bolt leaves its explosion clouds instead.
int bolt_affect_clouds_at(bolt& beam, int x, int y);
// The clouds of an exploding bolt on one cell it reaches, by its flavour and name; may place a
// fire vortex.
void bolt_place_clouds_at(bolt& beam, int x, int y);
