// Seeds chosen by the first draws a rule will make, so that a test reaches the branch of a
// ladder of random tests that it means to check.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "core/random.h"

// One draw of random2 (n) that must land within lo to hi; n must be 2 or more, as random2 of
// less draws nothing.
struct expected_draw {
    int n;
    int lo;
    int hi;
};

// The first seed from start whose draws, in order, land as listed; the generator is left
// seeded with it. A failure is reported (and the last seed tried kept) after 2,000,000 seeds.
inline unsigned seed_with_draws(const std::vector<expected_draw>& draws, unsigned start = 1) {
    constexpr unsigned most_seeds = 2000000;
    for (unsigned seed = start; seed < start + most_seeds; ++seed) {
        seed_rng(seed);
        bool landed = true;
        for (const expected_draw& d : draws) {
            const int r = random2(d.n);
            if (r < d.lo || r > d.hi) {
                landed = false;
                break;
            }
        }
        if (landed) {
            seed_rng(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed draws as asked";
    return start;
}
