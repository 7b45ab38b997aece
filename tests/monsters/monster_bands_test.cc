/*
 * Checks by repeated seeded draws which band a leader brings, how many followers come, and which
 * types a band or a monster family can yield. Since the results are random, the tests gather sets,
 * extremes and tallies: sets and extremes must match exactly, which needs enough draws for the
 * rarest result to turn up, while tallies get a margin around the expected mean. The leader's
 * type, the power, the level type and the player's branch all bear on whether a band comes.
 */
#include "monsters/monster_bands.h"

#include <gtest/gtest.h>

#include <set>

#include "../support/global_reset.h"
#include "core/branch.h"
#include "core/random.h"
#include "monsters/monster_family_pickers.h"
#include "world/player.h"

namespace {

class monster_bands : public clean_globals {};

// The start values lie outside any real result, so the first band drawn replaces both low and
// high. If no band comes at all, band stays -1 and matches no row.
struct band_range {
    int band = -1, low = 1000, high = -1, draws_with_band = 0;
};

// Tallies only the draws that brought a band; band 0 means none and must come with a count of 0.
// The band kept is that of the last such draw.
band_range sample(int leader, int power, int level_type, int draws) {
    band_range range;
    for (int i = 0; i < draws; ++i) {
        const monster_band b = band_for_type(leader, power, level_type);
        if (b.band == 0) {
            EXPECT_EQ(b.count, 0);
            continue;
        }
        ++range.draws_with_band;
        range.band = b.band;
        range.low = std::min(range.low, b.count);
        range.high = std::max(range.high, b.count);
    }
    return range;
}

}  // namespace

TEST_F(monster_bands, leaders_bring_bands_of_their_size) {
    struct row {
        int leader, power, level_type, band, low, high;
    };
    // The low and high are exact, so 400 draws must reach both ends of the range and never pass
    // them.
    const row rows[] = {
        {262, 10, 0, 3, 8, 15},  // orc warlord
        {115, 5, 0, 13, 2, 3},   // gnoll
        {329, 27, 0, 45, 8, 14}, // Tiamat
        {9, 1, 0, 10, 1, 3},     // jackal
        {58, 4, 0, 1, 2, 7},     // big kobold at power 4
        {401, 52, 3, 46, 1, 3},  // Pandemonium lord
        {321, 21, 0, 45, 3, 6},  // draconian caller
    };
    seed_rng(3);
    for (const row& r : rows) {
        SCOPED_TRACE(r.leader);
        const band_range range = sample(r.leader, r.power, r.level_type, 400);
        EXPECT_EQ(range.band, r.band);
        EXPECT_EQ(range.low, r.low);
        EXPECT_EQ(range.high, r.high);
        EXPECT_LE(range.high, max_band_followers);
    }
}

TEST_F(monster_bands, conditions_decide_whether_a_band_comes) {
    seed_rng(4);
    // Half of 2000 is 1000, and the margin of 100 either way is over four standard deviations.
    const int orc_bands = sample(14, 5, 0, 2000).draws_with_band;
    EXPECT_GT(orc_bands, 900);
    EXPECT_LT(orc_bands, 1100);
    EXPECT_EQ(sample(58, 3, 0, 200).draws_with_band, 0);    // big kobold below power 4
    EXPECT_EQ(sample(313, 18, 0, 300).draws_with_band, 0);  // coloured draconian below 19
    EXPECT_EQ(sample(313, 25, 3, 300).draws_with_band, 0);  // ... or off a normal level
    EXPECT_GT(sample(313, 19, 0, 300).draws_with_band, 0);
    EXPECT_EQ(sample(322, 20, 0, 100).draws_with_band, 0);  // draconian class below 21
    EXPECT_EQ(sample(28, 10, 0, 300).draws_with_band < 300, true);  // a cyclops now and then
    // Set only after the cyclops has been sampled elsewhere, because the branch alone turns its
    // occasional band into a certain one.
    you.branch = BRANCH_SHOALS;
    EXPECT_EQ(sample(28, 10, 0, 100).draws_with_band, 100);  // always in the Shoals
    EXPECT_EQ(sample(0, 10, 0, 50).draws_with_band, 0);      // giant ant: no band
}

TEST_F(monster_bands, followers_come_from_their_band) {
    seed_rng(6);
    struct row {
        int band, power;
        std::set<int> types;
    };
    // Some rows stand on the two sides of a power limit: band 8 gains type 102 at power 22, and
    // band 45 gains the seven types 321 to 327 at power 24.
    const row rows[] = {
        {2, 5, {14, 54, 112}},
        {3, 5, {14, 52, 186, 54, 112, 40, 45, 103}},
        {8, 21, {20}},
        {8, 22, {20, 102}},
        {22, 10, {25, 51, 107, 108, 13}},
        {30, 5, {36, 58, 53}},
        {45, 23, {315, 316, 313, 319, 320, 317, 314, 318}},
        {45, 24, {321, 326, 322, 324, 325, 327, 323, 315, 316, 313, 319, 320, 317, 314, 318}},
        {46, 52, {37, 356, 23, 49, 370, 225, 226, 227, 228, 229, 3, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 236,
                  237, 234, 233, 232, 231, 230, 31, 126, 127, 245}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.band);
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i)
            seen.insert(band_member_type(r.band, r.power));
        // Equality works both ways: no type outside the list may appear, and each listed one must
        // turn up within the 3000 draws.
        EXPECT_EQ(seen, r.types);
    }
    for (int band : {0, 14, 15, 47, -3})
        EXPECT_EQ(band_member_type(band, 10), -1) << band;

    // An orc priest one time in seven whatever the first roll gave.
    int priests = 0;
    // The comparison adds 1 for each type 112. One in seven of 7000 is 1000, with a standard
    // deviation of about 29, so 120 is a margin of four.
    for (int i = 0; i < 7000; ++i)
        priests += band_member_type(2, 5) == 112;
    EXPECT_NEAR(priests, 1000, 120);
}

TEST_F(monster_bands, family_pickers_keep_to_their_lists) {
    seed_rng(8);
    struct row {
        int (*pick)(int);
        int family_class;
        std::set<int> types;
    };
    const row rows[] = {
        {random_demon_type, 0, {8, 220, 221, 222, 223, 224, 237}},
        {random_demon_type, 2, {234, 233, 232, 231, 230, 31, 126, 127, 245}},
        {random_dragon_type, 0, {172, 406, 164, 173, 29}},
        {random_dragon_type, 1, {313, 315, 316, 317, 318, 319, 320}},
        {random_dragon_type, 2, {122, 148, 132, 101, 29, 75, 171, 165}},
    };
    for (const row& r : rows) {
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i)
            seen.insert(r.pick(r.family_class));
        EXPECT_EQ(seen, r.types);
    }
    // A class outside the lists gives a fixed answer that differs by family: 0 from the demons,
    // 250 from the dragons.
    EXPECT_EQ(random_demon_type(3), 0);
    EXPECT_EQ(random_dragon_type(-1), 250);

    // A common demon is one of the five common kinds 2,900 times in 3,948.
    int common = 0;
    // 39480 is ten times 3948, so the expected tally is ten times 2900, or 29000.
    for (int i = 0; i < 39480; ++i) {
        const int t = random_demon_type(1);
        common += t >= 225 && t <= 229;
    }
    EXPECT_NEAR(common, 29000, 600);

    std::set<int> ascent;
    for (int i = 0; i < 3000; ++i)
        ascent.insert(random_ascent_monster_type());
    for (int t : ascent)
        EXPECT_TRUE(t == 401 || (t >= 220 && t <= 234) || (t >= 80 && t <= 89) || t == 73 || t == 49 || t == 23 ||
                    t == 3 || t == 245)
            << t;
    // Type 401, the fifteen from 220 to 234, the ten from 80 to 89 and five single types make 31.
    // With the membership check above, this size proves that each of them was drawn.
    EXPECT_EQ(ascent.size(), 1u + 15 + 10 + 5);
}
