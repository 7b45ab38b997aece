/*
 * Turns a stat into a percentage and then uses a random part of its distance from 100 to raise or
 * lower a value, with dexterity and strength as ready-made cases.
 */
#include "items/stat_scaled_random.h"

#include <algorithm>

#include "core/random.h"
#include "world/player.h"

int stat_scaled_random(int value, int stat, int stat_base, int max_percent, int min_percent) {
    // Only half the distance from the base counts. Dexterity 20 against 13 gives 13 + 3 = 16, so
    // 123 percent; dexterity 8 gives 13 - 2 = 11, so 84, which the clamp lifts to 90. The base
    // must not be 0, and the minimum must not exceed the maximum.
    const int percent =
        std::clamp((stat_base + (stat - stat_base) / 2) * 100 / stat_base, min_percent, max_percent);
    if (percent > 100)
        return value * (random2avg(percent - 100, 2) + 100) / 100;
    // The percentage is the furthest reach of the change, not the change itself: at 90 the draw is
    // below 10, so 100 loses at most 9.
    if (percent < 100)
        return (100 - random2avg(100 - percent, 2)) * value / 100;
    return value;
}

int dexterity_scaled(int value) { return stat_scaled_random(value, you.dex, 13, 160, 90); }

int strength_scaled(int value) { return stat_scaled_random(value, you.strength, 15, 160, 90); }
