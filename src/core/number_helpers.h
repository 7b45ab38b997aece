// Small number helpers: diminishing returns, capped dice and bit-mask tests.
#pragma once

#include "core/random.h"

// Above first, the excess is halved once per step band from first up to last;
// the result is then limited to cap (-1: no cap).
int diminishing_value(int value, int step, int first, int last, int cap);

// Doubles the number of dice and halves their sides until the sides fit.
void cap_dice_sides(dice_spec& dice, int max_sides);

constexpr bool all_bits_set(unsigned long value, unsigned long mask) {
    return (value & mask) == mask;
}
