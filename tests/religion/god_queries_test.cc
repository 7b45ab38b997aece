// The religion questions: thresholds, stars, the god's mood, water walking and deep water,
// offerings, unnatural actors and the god of undeath's servants.
#include "religion/god_queries.h"

#include <set>
#include <string>

#include "core/random.h"
#include "names/god_names.h"
#include "names/species.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "worshipper_fixture.h"

namespace {

class god_queries_test : public worshipper_fixture {};

TEST_F(god_queries_test, power_thresholds_and_stars) {
    const int thresholds[] = {30, 50, 75, 100, 120};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(piety_for_power(i), thresholds[i]);
    // Powers run from 0 to 4. Outside them the answer is 255, far above the highest real threshold
    // of 120.
    EXPECT_EQ(piety_for_power(5), 255);
    EXPECT_EQ(piety_for_power(-1), 255);
    const struct {
        int piety;
        int stars;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {29, 1}, {30, 2}, {75, 4}, {119, 5}, {120, 6}, {160, 6}, {161, 7}, {255, 7}};
    // Rows sit on both sides of a step, such as 5 and 6 or 119 and 120. The first star starts at 6
    // and the seventh at 161, neither of them a power threshold.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piety);
        EXPECT_EQ(piety_star_count(c.piety), c.stars);
    }
    // An argument of -1 means the player's own piety: 100 reaches the fourth threshold and gives 5
    // stars.
    you.piety = 100;
    EXPECT_EQ(piety_star_count(-1), 5);
}

TEST_F(god_queries_test, the_mood_follows_piety_bands) {
    const struct {
        int piety;
        const char* mood;
    } cases[] = {
        {0, "displeased"},     {5, "displeased"},
        {6, "noncommittal"},   {20, "noncommittal"},
        {21, "pleased with you"}, {41, "most pleased with you"},
        {70, "most pleased with you"}, {71, "greatly pleased with you"},
        {101, "extremely pleased with you"}, {130, "extremely pleased with you"},
        {131, "exalted by your worship"}, {255, "exalted by your worship"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piety);
        EXPECT_EQ(piety_description(GOD_OKAWARU, c.piety, false), std::string("Okawaru is ") + c.mood + ".");
    }
    EXPECT_EQ(piety_description(GOD_ZIN, 50, true), "Zin was most pleased with you.");
    // Without arguments the god and the piety come from the player.
    worship(GOD_ELYVILON, 10);
    EXPECT_EQ(piety_description(), "Elyvilon is noncommittal.");
}

TEST_F(god_queries_test, beogh_walks_on_water_at_his_highest_power_without_penance) {
    worship(GOD_BEOGH, 119);
    EXPECT_FALSE(player_walks_on_water());
    you.piety = 120;
    EXPECT_TRUE(player_walks_on_water());
    // One point of penance is enough to take the power away, even at 120.
    you.penance[GOD_BEOGH] = 1;
    EXPECT_FALSE(player_walks_on_water());
    worship(GOD_ZIN, 200);
    EXPECT_FALSE(player_walks_on_water());
}

TEST_F(god_queries_test, merfolk_and_fliers_are_never_over_deep_water) {
    // The position goes first, because the next line indexes the grid by it.
    you.grid_pos = coord_def(20, 20);
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(62);
    EXPECT_TRUE(player_over_deep_water());
    you.species = SPECIES_MERFOLK;
    EXPECT_FALSE(player_over_deep_water());
    // Human again, so that levitation alone decides the next check.
    you.species = SPECIES_HUMAN;
    you.duration[DURATION_LEVITATION] = 10;
    EXPECT_FALSE(player_over_deep_water());
    you.duration[DURATION_LEVITATION] = 0;
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(65);
    EXPECT_FALSE(player_over_deep_water());
    // The level is a global that outlives this test, so the changed square is set to 0 at the end.
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(0);
}

TEST_F(god_queries_test, only_holy_and_natural_actors_are_natural) {
    const struct {
        int type;
        bool unnatural;
    } cases[] = {{MONS_ORC, false}, {MONS_WRAITH, true}, {MONS_ANGEL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        monsters m;
        m.type = c.type;
        EXPECT_EQ(actor_is_unnatural(m), c.unnatural);
    }
}

TEST_F(god_queries_test, item_offerings_by_god_and_the_complaint_for_no_god) {
    const std::set<int> takers = {GOD_ZIN, GOD_KIKUBAAQUDGHA, GOD_OKAWARU, GOD_MAKHLEB,
                                  GOD_SIF_MUNA, GOD_TROG, GOD_NEMELEX_XOBEH};
    for (int god = 1; god < NUM_GODS; ++god) {
        SCOPED_TRACE(god);
        EXPECT_EQ(god_accepts_item_offerings(god), takers.count(god) == 1);
    }
    // Must come before the call with 15: it shows that none of the real gods draws the complaint.
    EXPECT_TRUE(printed().empty());
    EXPECT_FALSE(god_accepts_item_offerings(15));
    EXPECT_TRUE(was_printed("Bad god, no biscuit! 15"));
    EXPECT_EQ(printed_channel("Bad god, no biscuit! 15"), MSGCH_DANGER);
}

// The servant of each roll, at both edges of every band.
TEST_F(god_queries_test, undead_servants_by_roll) {
    // The bands cover 0 to 99 without a gap: 67 to 99 is a wraith, 33 chances in 100, and 0 to 4 a
    // flayed ghost, 5 in 100.
    const struct {
        int roll;
        int type;
    } cases[] = {
        {99, MONS_WRAITH}, {67, MONS_WRAITH}, {66, MONS_WIGHT}, {53, MONS_WIGHT},
        {52, MONS_SPECTRAL_WARRIOR}, {41, MONS_SPECTRAL_WARRIOR}, {40, MONS_ROTTING_HULK},
        {32, MONS_ROTTING_HULK}, {31, MONS_SKELETAL_WARRIOR}, {24, MONS_SKELETAL_WARRIOR},
        {23, MONS_VAMPIRE}, {17, MONS_VAMPIRE}, {16, MONS_GHOUL}, {11, MONS_GHOUL},
        {10, MONS_MUMMY}, {5, MONS_MUMMY}, {4, MONS_FLAYED_GHOST}, {0, MONS_FLAYED_GHOST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        unsigned seed = 1;
        for (;; ++seed) {
            // Looks for a seed whose first random2(100) gives the wanted roll. Rolls run from 0 to
            // 99; a row with 100 would keep this loop going for ever.
            seed_rng(seed);
            if (random2(100) == c.roll)
                break;
        }
        // The search has used up the roll, so the seed is set again and random_undead_servant_type
        // draws the same number first. An extra draw in front of it would break the rows.
        seed_rng(seed);
        EXPECT_EQ(random_undead_servant_type(), c.type);
    }
}

}  // namespace
