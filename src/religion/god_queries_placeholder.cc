/*
 * Maps power levels 0-4 to piety, other numbers to 255.
 */
#include "religion/god_queries.h"

int piety_for_power(int index) {
    constexpr int thresholds[] = {30, 50, 75, 100, 120};
    return index >= 0 && index < 5 ? thresholds[index] : 255;
}
