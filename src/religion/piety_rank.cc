/*
 * Walks the thresholds downwards while the rank falls, so piety 80 gives 4.
 */
#include "religion/piety_rank.h"

int piety_star_level(int piety) {
    static constexpr int thresholds[] = {161, 120, 100, 75, 50, 30, 6};
    int rank = 7;
    for (const int threshold : thresholds) {
        if (piety >= threshold)
            return rank;
        --rank;
    }
    return 0;
}
