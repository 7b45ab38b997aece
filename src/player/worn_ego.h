// Counting the worn armour pieces that carry an ego.
#pragma once

// Stands for every armour slot in count_worn_ego.
constexpr int all_armour_slots = 104;

// The worn pieces with the ego in equipment slot 1 to 6, or in all of them for 104.
int count_worn_ego(int slot, int ego);
