/*
 * Checks the random hex helpers by replaying their draws. A test seeds the shared generator and,
 * where it needs the exact values, a local std::mt19937 with the same number, then works out the
 * expected result from the local one. The two stay in step only while the helper draws as many
 * numbers, in the same order, as the replay does.
 */
#include "core/hex_random.h"

#include "core/random.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

namespace {

// Splits the 32-bit range into n equal buckets and returns the bucket of the draw. For n = 6 the
// width is 715827882 + 1, so the largest draw gives 5. Needs n of at least 2: for 1 the width
// wraps to 0.
int reference_r2(std::mt19937& ref, int n) {
    return static_cast<int>(static_cast<std::uint32_t>(ref()) / (0xFFFFFFFFu / static_cast<std::uint32_t>(n) + 1u));
}

auto key(const hex_vec& v) { return std::tuple(v.x, v.y, v.z); }

TEST(random_hex, direction_is_east_turned_by_a_draw_of_six) {
    seed_rng(60);
    std::mt19937 ref(60);
    std::map<std::tuple<int, int, int>, int> seen;
    for (int i = 0; i < 600; ++i) {
        const hex_vec v = random_hex_direction();
        ASSERT_EQ(v, hex_dir_east.rotated(reference_r2(ref, 6)));
        ++seen[key(v)];
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(random_hex, offset_within_radius_one_covers_all_seven_cells_evenly) {
    seed_rng(61);
    std::map<std::tuple<int, int, int>, int> seen;
    for (int i = 0; i < 7000; ++i) {
        const hex_vec v = random_hex_offset_within(1);
        ASSERT_EQ(v.x + v.y + v.z, 0);
        ASSERT_LE(v.length(), 1);
        ++seen[key(v)];
    }
    ASSERT_EQ(seen.size(), 7u);
    for (const auto& [cell, count] : seen)
        EXPECT_NEAR(count, 1000, 150);
}

TEST(random_hex, offset_within_follows_the_draw_order_and_rejection) {
    const int r = 3;
    seed_rng(62);
    std::mt19937 ref(62);
    for (int i = 0; i < 300; ++i) {
        int a, b, c;
        // Both numbers are drawn again when the third coordinate falls out of range: with r = 3, a
        // = b = 0 gives c = 6, which is rejected.
        do {
            a = reference_r2(ref, 2 * r + 1);
            b = reference_r2(ref, 2 * r + 1);
            c = 2 * r - a - b;
        } while (c < -r || c > r);
        ASSERT_EQ(random_hex_offset_within(r), hex_vec(a - r, b - r, c));
    }
}

TEST(random_hex, offset_within_no_radius_is_zero_without_drawing) {
    for (int r : {0, -3}) {
        SCOPED_TRACE(r);
        seed_rng(63);
        EXPECT_EQ(random_hex_offset_within(r), hex_zero);
        // The first output of a fresh engine matches only if the call above consumed nothing.
        std::mt19937 ref(63);
        EXPECT_EQ(random_int(), ref());
    }
}

} // namespace
