// What the cell a monster stands on does to it: pools and hiding beneath the surface.
#pragma once

class monsters;

// A monster that is not airborne falls into lava or deep water it cannot stand on: "%s falls
// into the %s!" in view; it is incinerated by lava unless it resists fire, and drowns in water
// (or fire-proof in lava) when it breathes. A death is quiet; kill credit 0 credits the monster
// itself.
void monster_fall_in_pool(monsters& monster, int kill_credit, int killer_index);
// Lava creatures in lava, water creatures in deep water or feature 200.
bool monster_can_submerge_in(int type, int feature);
