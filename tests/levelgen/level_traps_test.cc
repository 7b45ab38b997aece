// Trap kinds by depth, random traps, and traps put on given cells.
#include "levelgen/level_traps.h"

#include <set>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "world/player.h"

namespace {

// Fixture for tests that share one level: SetUp clears the globals first and then resets the
// level, so trap slots, features and branch start alike in each test.
class level_traps : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        reset_level();
    }
    static void floor_everywhere() { current_level.feature_grid.init(feat::floor); }
    // Counts the slots whose type is not TRAP_NONE, wherever they stand. A slot's coordinates play
    // no part, so it counts trap records and not trapped cells.
    static int used_slots() {
        int n = 0;
        for (const trap_record& trap : current_level.traps)
            n += trap.type != TRAP_NONE;
        return n;
    }
    // Draws from the shared generator, so the caller seeds it first. The set drops repeats and
    // keeps the kinds sorted, which lets a caller read the highest kind seen from its end.
    static std::set<int> kinds_seen(int level_number, int draws) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i)
            seen.insert(random_trap_kind(level_number));
        return seen;
    }
};

// A seed whose random trap roll is n.
unsigned seed_rolling(int n) {
    // Tries seeds upward and returns the first whose opening roll is n. The test itself uses up
    // that roll, so the caller must seed again with the result before placing traps. When no seed
    // matches, a failure is recorded and 0 is returned, but the calling test goes on.
    for (unsigned seed = 1; seed < 10000; ++seed) {
        seed_rng(seed);
        if (random2avg(9, 2) == n)
            return seed;
    }
    ADD_FAILURE() << "no seed rolls " << n;
    return 0;
}

}  // namespace

// On level 0 every depth test fails, so only the flat chances remain.
TEST_F(level_traps, level_zero_gives_only_the_flat_chance_kinds) {
    seed_rng(1);
    EXPECT_EQ(kinds_seen(0, 20000), (std::set<int>{TRAP_DART, TRAP_TELEPORT, TRAP_AMNESIA, TRAP_NET}));
    you.branch = BRANCH_VAV;
    EXPECT_EQ(kinds_seen(0, 20000), (std::set<int>{TRAP_DART, TRAP_TELEPORT, TRAP_AMNESIA, TRAP_NET, TRAP_VAV}));
}

TEST_F(level_traps, deep_levels_give_every_kind) {
    seed_rng(2);
    const std::set<int> seen = kinds_seen(30, 50000);
    // No kind may be missing after 50000 draws, and the highest one seen has to be the needle
    // trap.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(NUM_TRAPS));
    EXPECT_EQ(*seen.rbegin(), TRAP_NEEDLE);
}

TEST_F(level_traps, traps_at_cells_take_the_first_free_slots_until_full) {
    // Slot 0 is taken by setting its type alone, so the next placement has to pass over it and use
    // slot 1.
    current_level.traps[0].type = TRAP_BLADE;
    seed_rng(3);
    ASSERT_TRUE(place_trap_at(10, 20, TRAP_RANDOM));
    EXPECT_EQ(current_level.traps[1].x, 10);
    EXPECT_EQ(current_level.traps[1].y, 20);
    EXPECT_GE(current_level.traps[1].type, 0);
    EXPECT_LT(current_level.traps[1].type, NUM_TRAPS);
    EXPECT_EQ(current_level.feature_grid[10][20], feat::undiscovered_trap);
    // The slot number doubles as the x coordinate, so each trap gets a cell of its own while slots
    // 2 to the last fill up.
    for (int i = 2; i < MAX_TRAPS; ++i)
        ASSERT_TRUE(place_trap_at(i, 30, TRAP_AXE));
    EXPECT_EQ(current_level.traps[MAX_TRAPS - 1].type, TRAP_AXE);
    // With no slot left the call must return false and leave the cell as the rock that the reset
    // put there.
    EXPECT_FALSE(place_trap_at(5, 5, TRAP_DART));
    EXPECT_EQ(current_level.feature_grid[5][5], feat::rock_wall);
}

// A map's two traps in slots 0 and 1 use up a roll of 2.
TEST_F(level_traps, map_traps_count_against_the_random_ones) {
    floor_everywhere();
    const unsigned seed = seed_rolling(2);
    seed_rng(seed);
    place_random_traps(5);
    EXPECT_EQ(used_slots(), 2);
    EXPECT_EQ(count_features(feat::undiscovered_trap), 2);

    reset_level();
    floor_everywhere();
    place_trap_at(40, 40, TRAP_NET);
    place_trap_at(41, 40, TRAP_NET);
    // The same seed gives the same roll of 2. If the map's traps were not counted, the total would
    // be 4 and not 2.
    seed_rng(seed);
    place_random_traps(5);
    EXPECT_EQ(used_slots(), 2);
    EXPECT_EQ(count_features(feat::undiscovered_trap), 2);
}

TEST_F(level_traps, random_traps_land_on_floor_or_nowhere) {
    const unsigned seed = seed_rolling(8);
    seed_rng(seed);
    place_random_traps(5);  // solid rock: every slot misses its 200 draws
    EXPECT_EQ(used_slots(), 0);
    for (int x = 30; x < 80; ++x)
        for (int y = 30; y < 80; ++y)
            current_level.feature_grid[x][y] = feat::floor;
    seed_rng(seed);
    place_random_traps(5);
    EXPECT_GT(used_slots(), 0);
    // Using the count as an index bound relies on the traps filling the slots from 0 without gaps.
    for (int i = 0; i < used_slots(); ++i) {
        const trap_record& trap = current_level.traps[i];
        EXPECT_EQ(current_level.feature_grid[trap.x][trap.y], feat::undiscovered_trap);
        EXPECT_GE(trap.x, 30);
        EXPECT_LT(trap.x, 80);
    }
}
