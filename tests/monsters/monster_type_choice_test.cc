#include "monsters/monster_type_choice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "../support/global_reset.h"
#include "core/branch.h"
#include "core/place.h"
#include "core/random.h"
#include "monsters/monster_rarity.h"
#include "world/monster_species.h"
#include "monsters/monster_type_name.h"

namespace {

class monster_type_choice : public clean_globals {};


// Counts of the types chosen over draws, seeded.
std::map<int, int> draw_many(const level_id& place, int power, int draws) {
    seed_rng(77);
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) {
        int out = 0;
        ++counts[choose_random_monster_type(place, power, out, 0, power)];
    }
    return counts;
}

void print_counts(const char* title, const std::map<int, int>& counts) {
    std::printf("%s:", title);
    for (const auto& [type, n] : counts)
        std::printf(" %s %d;", monster_type_name(type, 6).c_str(), n);
    std::printf("\n");
}

}  // namespace

// For a few places, the chosen types over many seeded draws, printed; each one has a rarity
// there and a level within 5 of the power it was chosen at.
TEST_F(monster_type_choice, random_types_come_from_the_places_tables) {
    struct row {
        const char* title;
        level_id place;
        int power;
    };
    const row rows[] = {
        {"Dungeon 1", level_id(BRANCH_DUNGEON, 1, LEVEL_DUNGEON), 1},
        {"Dungeon 12", level_id(BRANCH_DUNGEON, 12, LEVEL_DUNGEON), 11},
        {"Lair 3", level_id(BRANCH_LAIR, 3, LEVEL_DUNGEON), absolute_depth(BRANCH_LAIR, 3)},
        {"Crypt 2", level_id(BRANCH_CRYPT, 2, LEVEL_DUNGEON), absolute_depth(BRANCH_CRYPT, 2)},
        {"Vav 2", level_id(BRANCH_VAV, 2, LEVEL_DUNGEON), absolute_depth(BRANCH_VAV, 2)},
        {"Abyss", level_id(BRANCH_DUNGEON, 1, LEVEL_ABYSS), 51},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.title);
        const auto counts = draw_many(r.place, r.power, 1000);
        print_counts(r.title, counts);
        EXPECT_GT(counts.size(), 3u);
        for (const auto& [type, n] : counts) {
            SCOPED_TRACE(type);
            ASSERT_NE(type, MONS_PROGRAM_BUG);
            EXPECT_GT(monster_rarity_at(type, r.place), 0);
            if (r.place.level_type == LEVEL_ABYSS)
                continue;
            // The Dungeon may lower or bump the power; other branches use it as given.
            const int level = monster_level_at(type, r.place);
            if (r.place.branch == BRANCH_DUNGEON)
                EXPECT_LE(level - 5, 27);
            else
                EXPECT_LE(std::abs(level - std::min(r.power, 30)), 5);
        }
    }
}

TEST_F(monster_type_choice, special_places_and_bounds) {
    int out = -1;
    // A labyrinth never gets a random monster, and draws nothing.
    seed_rng(5);
    EXPECT_EQ(choose_random_monster_type(level_id(BRANCH_DUNGEON, 1, LEVEL_LABYRINTH), 10, out, 0, 10), MONS_PROGRAM_BUG);
    EXPECT_EQ(out, 10);
    // Pandemonium draws from the Abyss set.
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(is_abyss_monster(
            choose_random_monster_type(level_id(BRANCH_DUNGEON, 1, LEVEL_PANDEMONIUM), 52, out, 0, 30)));
    // The Hall of Blades lists only the dancing weapon; a pass of 2000 draws may miss its one
    // type, which is why placement asks for the dancing weapon there directly.
    for (int i = 0; i < 50; ++i) {
        const int type =
            choose_random_monster_type(level_id(BRANCH_HALL_OF_BLADES, 1, LEVEL_DUNGEON), 20, out, 0, 20);
        EXPECT_TRUE(type == 144 || type == MONS_PROGRAM_BUG) << type;
    }
    // The Hells' depths pass 30; the power is capped there and handed out.
    choose_random_monster_type(level_id(BRANCH_DIS, 3, LEVEL_DUNGEON), 30 + 5, out, 0, 35);
    EXPECT_EQ(out, 30);
    // A branch without functions has no type with a rarity: the bounded search gives up.
    EXPECT_EQ(choose_random_monster_type(level_id(BRANCH_UNUSED_19, 1, LEVEL_DUNGEON), 5, out, 0, 5), MONS_PROGRAM_BUG);
    // A Dungeon power never leaves the window of 27 that the bump and the deeper roll keep to.
    for (int i = 0; i < 300; ++i) {
        choose_random_monster_type(level_id(BRANCH_DUNGEON, 20, LEVEL_DUNGEON), 27, out, 100000, 27);
        EXPECT_LE(out, 27);
        EXPECT_GE(out, 0);
    }
}

// Draw order fixes the outcome: the same seed gives the same types.
TEST_F(monster_type_choice, a_seed_fixes_the_choice) {
    EXPECT_EQ(draw_many(level_id(BRANCH_ORCISH_MINES, 2, LEVEL_DUNGEON), 7, 100),
              draw_many(level_id(BRANCH_ORCISH_MINES, 2, LEVEL_DUNGEON), 7, 100));
}

// Every depth of every branch with tables finds monsters at its own power.
TEST_F(monster_type_choice, every_branch_and_depth_has_monsters) {
    seed_rng(21);
    for (int branch = 0; branch < NUM_BRANCHES; ++branch) {
        // The Hall of Blades is left to placement, which asks for its dancing weapon directly.
        if (branches[branch].rarity_function == MONSTER_FUNCTIONS_NONE || branch == BRANCH_HALL_OF_BLADES)
            continue;
        for (int depth = 1; depth <= branches[branch].depth; ++depth) {
            SCOPED_TRACE(testing::Message() << "branch " << branch << " depth " << depth);
            const level_id place(branch, depth, LEVEL_DUNGEON);
            const int power = absolute_depth(branch, depth);
            for (int i = 0; i < 10; ++i) {
                int out = 0;
                const int type = choose_random_monster_type(place, power, out, 0, power);
                ASSERT_NE(type, MONS_PROGRAM_BUG);
                EXPECT_GT(monster_rarity_at(type, place), 0);
            }
        }
    }
}
