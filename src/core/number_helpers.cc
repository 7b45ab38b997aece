#include "core/number_helpers.h"

int diminishing_value(int value, int step, int first, int last, int cap) {
    if (value <= first)
        return value;
    while (first <= last && value > first) {
        value = first + (value - first) / 2;
        first += step;
    }
    if (cap != -1 && value > cap)
        value = cap;
    return value;
}

void cap_dice_sides(dice_spec& dice, int max_sides) {
    // Halving stops at 0 sides, so a negative cap cannot loop for ever.
    while (dice.sides > max_sides && dice.sides > 0) {
        dice.count *= 2;
        dice.sides /= 2;
    }
}
