/*
 * Adds in long long before capping, so sums of two ints cannot wrap.
 */
#include "magic/duration_sums.h"

#include <algorithm>

#include "core/random.h"
#include "world/player.h"

long long two_dice_sum(int sides) {
    if (sides < 1)
        return 0;
    const long long first = 1 + random2(sides);
    return first + 1 + random2(sides);
}

void add_capped_duration(int which, long long amount, int cap) {
    int& turns = you.duration[which];
    // The minimum never exceeds cap, so a growing duration fits an int again.
    turns = static_cast<int>(std::min<long long>(static_cast<long long>(turns) + amount, cap));
}
