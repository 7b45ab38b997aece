// Adding turns to the player's timed effects: sums that stop at their cap instead of wrapping.
#pragma once

// Two dice of sides faces drawn as dice_roll_sum draws them (0 without drawing when sides < 1),
// in a type that holds the sum of any two ints.
long long two_dice_sum(int sides);

// The player's duration[which] grows by amount (0 or more); a sum above cap becomes cap. The sum
// is taken wide, so a huge amount or power saturates rather than wraps.
void add_capped_duration(int which, long long amount, int cap);
