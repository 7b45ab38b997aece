// The weighted index choice: each index by its share of the total, 0 when nothing weighs.
#include "core/weighted_index.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(weighted_index, only_weighted_indices_are_chosen_in_proportion) {
    seed_rng(77);
    // With a single weighted index the choice is certain, whatever is drawn.
    const std::vector<int> last_only{0, 0, 7};
    const std::array<int, 3> none{0, 0, 0};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(choose_weighted_index(last_only.begin(), last_only.end()), 2);
        EXPECT_EQ(choose_weighted_index(none.begin(), none.end()), 0);
    }
    // Index 0 holds 1 of 4 parts, so about 1000 of 4000 choices; the bounds leave 200 either way,
    // over seven standard deviations. Index 1 weighs nothing and must never come up.
    const std::array<int, 3> weights{1, 0, 3};
    std::array<int, 3> chosen{};
    for (int i = 0; i < 4000; ++i)
        ++chosen[choose_weighted_index(weights.begin(), weights.end())];
    EXPECT_EQ(chosen[1], 0);
    EXPECT_GT(chosen[0], 800);
    EXPECT_LT(chosen[0], 1200);
    EXPECT_EQ(chosen[0] + chosen[2], 4000);
}

}  // namespace
