/*
 * Maps any integer to one of five fixed colours.
 */
#include "levelgen/bazaar_floor.h"

int bazaar_floor_colour(int n) {
    constexpr int colours[] = {1, 4, 9, 5, 2};
    // The added 5 keeps the index in range for negative n: -1 gives (-1 + 5) % 5 = 4, hence colour
    // 2.
    return colours[((n % 5) + 5) % 5];
}
