// Time passing for the items of a level: corpses and chunks rot, dry fountains refill.
#pragma once

struct item_record;

// Corpses, skeletons and meat chunks: the items that rot with time, on the floor or carried.
bool item_rots(const item_record& item);

// The corpse at index rots away: a kind with a skeleton leaves it, any other is destroyed.
void rot_corpse_to_skeleton(int index);

// elapsed_time in game time units; nothing for 0 or less.
void rot_level_items(double elapsed_time);
