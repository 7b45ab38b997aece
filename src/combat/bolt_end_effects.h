// What a bolt does where its flight ends: explosions and the clouds of cloud-making bolts.
#pragma once

struct bolt;

// The target becomes the end cell (x, y).
void bolt_end_effects(bolt& beam, int x, int y);
