// The Pandemonium monster sets: the lords' fixed rows, the random set's shape, and monsters drawn from it.
#include "levelgen/pandemonium_monsters.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"

namespace {

class pandemonium_monsters : public clean_globals {
protected:
    // The reset lives in a function of its own because the lord test must repeat it between cases,
    // where SetUp does not run.
    void SetUp() override {
        clean_globals::SetUp();
        clear();
    }
    static void clear() {
        current_level.feature_grid.init(dungeon_feature_type{67});
        current_level.monster_grid.init(NO_MONSTER);
        for (monsters& m : current_level.mons)
            m = monsters();
        current_level.pandemonium_monsters.init(0);
    }
    // Copies the level's set into a standard array, so a whole set can be compared, and printed on
    // failure, in one step.
    static std::array<int, 10> set() {
        std::array<int, 10> s;
        for (int j = 0; j < 10; ++j)
            s[j] = current_level.pandemonium_monsters[j];
        return s;
    }
};

// One unbroken range, 230 to 234, and four single types outside it. Type 229 is not included,
// which keeps this group apart from the large demons counted below.
bool greater_demon_or_fiend(int type) {
    return (type >= 230 && type <= 234) || type == 31 || type == 126 || type == 127 || type == 245;
}

}  // namespace

TEST_F(pandemonium_monsters, a_lord_fixes_the_set_and_the_lowest_slot_decides) {
    struct lord_case {
        int first_lord, second_lord;
        std::array<int, 10> expected;
    };
    // The first lord stands in slot 5 and the second in slot 9. In the last case 254 decides
    // although 251 is the lower type, so it is the slot that counts and not the number.
    const lord_case cases[] = {
        {251, -1, {23, 23, 23, 49, 225, 224, 225, 232, 233, 221}},
        {252, -1, {227, 228, 228, 229, 231, 232, 228, 227, 220, 227}},
        {253, 254, {68, 23, 226, 226, 225, 221, 226, 229, 233, 233}},
        {254, 251, {107, 107, 108, 220, 234, 227, 228, 230, 230, 230}},
    };
    for (const lord_case& c : cases) {
        SCOPED_TRACE(c.first_lord);
        clear();
        // Setting the type is enough: the choice looks through the monster records, and the lord
        // needs no place on the grid.
        current_level.mons[5].type = c.first_lord;
        if (c.second_lord >= 0)
            current_level.mons[9].type = c.second_lord;
        seed_rng(3);
        // Takes the first number this seed gives, then the generator is seeded again. If choosing
        // the set drew anything, the next number would no longer match.
        const int before = random2(1000000);
        seed_rng(3);
        choose_pandemonium_monster_set();
        EXPECT_EQ(set(), c.expected);
        EXPECT_EQ(random2(1000000), before) << "a lord's row draws nothing";
    }
}

TEST_F(pandemonium_monsters, random_sets_keep_greater_demons_to_the_last_three_entries) {
    int small = 0, large = 0, late_greater = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        seed_rng(seed);
        choose_pandemonium_monster_set();
        const std::array<int, 10> s = set();
        // Entries 0 to 6 must hold no greater demon, and they also supply the counts of types 220
        // to 224 and 225 to 229.
        for (int j = 0; j < 7; ++j) {
            EXPECT_FALSE(greater_demon_or_fiend(s[j])) << "entry " << j << " seed " << seed;
            small += s[j] >= 220 && s[j] <= 224;
            large += s[j] >= 225 && s[j] <= 229;
        }
        for (int j = 7; j < 10; ++j)
            late_greater += greater_demon_or_fiend(s[j]);
    }
    // Out of 6000 late entries more than 500 must be greater demons, so the rule above is not met
    // merely because they never occur.
    EXPECT_GT(late_greater, 500);
    // The lower group should turn up twice as often as the higher one. The cast comes before the
    // division, which would otherwise drop the fraction.
    EXPECT_NEAR(double(small) / large, 2.0, 0.2);
}

TEST_F(pandemonium_monsters, monsters_come_from_the_set_about_39_times_in_40) {
    current_level.pandemonium_monsters.init(0);
    // With all ten entries the same, a monster of another type must have come from outside the
    // set.
    for (int j = 0; j < 10; ++j)
        current_level.pandemonium_monsters[j] = 221;
    seed_rng(7);
    int placed = 0, outside = 0;
    for (int round = 0; round < 40; ++round) {
        // Each round starts with empty records and an empty monster grid, so 50 more monsters find
        // room. The rounds make 40 * 50 = 2000 attempts.
        for (monsters& m : current_level.mons)
            m = monsters();
        current_level.monster_grid.init(NO_MONSTER);
        for (int i = 0; i < 50; ++i) {
            const int slot = create_pandemonium_monster();
            // A negative result means no monster was placed, so it counts neither way.
            if (slot < 0)
                continue;
            ++placed;
            outside += current_level.mons[slot].type != 221;
            EXPECT_EQ(current_level.monster_grid[current_level.mons[slot].x][current_level.mons[slot].y], slot);
        }
    }
    EXPECT_GT(placed, 1900);
    // One in 40 of about 2000 monsters is 50, and the limits leave room for chance on both sides.
    EXPECT_GT(outside, 20);
    EXPECT_LT(outside, 110);
}
