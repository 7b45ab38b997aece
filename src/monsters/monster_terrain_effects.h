// What the cell a monster stands on does to it: traps, pools, and hiding beneath the surface.
#pragma once

class monsters;

// The trap on the monster's cell acts.
void monster_trigger_trap(monsters& monster);
// A monster on lava or deep water that cannot survive it dies.
void monster_fall_in_pool(monsters& monster, int kill_credit, int killer_index);
// Lava creatures in lava, water creatures in deep water or feature 200.
bool monster_can_submerge_in(int type, int feature);
