// Random monsters, uniques, liquid dwellers and random items of a built level.
#include "levelgen/level_population.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "monsters/monster_queries.h"
#include "world/player.h"

namespace {

// Each test starts on open floor with the globals reset. The base reset runs first, so the floor
// is laid on a clean state.
class level_population : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        fresh_level();
    }
    // An empty level of open floor; the place and the generator stay.
    static void fresh_level() {
        // The reset comes before the floor is laid. Cells outside 8 to 103 keep what it leaves
        // there, so the open floor does not reach the edge of the grid.
        reset_level();
        for (int x = 8; x < 104; ++x)
            for (int y = 8; y < 104; ++y)
                current_level.feature_grid[x][y] = feat::floor;
    }
    static void go_to(int branch, int level_number, int level_type = LEVEL_DUNGEON) {
        you.branch = branch;
        you.level_type = level_type;
        you.depth = level_number;  // the player's absolute depth is the level number
    }
    // The pointers lead into the level's own monster array, so they are for use before the next
    // fresh_level.
    static std::vector<const monsters*> live_monsters() {
        std::vector<const monsters*> found;
        for (const monsters& m : current_level.mons)
            if (monster_is_alive(m))
                found.push_back(&m);
        return found;
    }
    static std::vector<const item_record*> items_in_use() {
        std::vector<const item_record*> found;
        for (const item_record& item : current_level.items)
            if (item_record_in_use(item))
                found.push_back(&item);
        return found;
    }
    // Liquid in the box x0..x0+9, y0..y0+(rows-1).
    static void pour(dungeon_feature_type liquid, int x0, int y0, int rows) {
        for (int x = x0; x < x0 + 10; ++x)
            for (int y = y0; y < y0 + rows; ++y)
                current_level.feature_grid[x][y] = liquid;
    }
};

}  // namespace

// Checks the range over many draws, not that the ends are reached. The Abyss and the Temple must
// give 0 on each draw.
TEST_F(level_population, monster_counts_keep_their_bounds) {
    struct row {
        int branch, level_type, low, high;
    };
    const row rows[] = {
        {BRANCH_DUNGEON, LEVEL_DUNGEON, 3, 30},     {BRANCH_DUNGEON, LEVEL_ABYSS, 0, 0},
        {BRANCH_TEMPLE, LEVEL_DUNGEON, 0, 0},       {BRANCH_DIS, LEVEL_DUNGEON, 6, 54},
        {BRANCH_HALL_OF_BLADES, LEVEL_DUNGEON, 9, 60}, {BRANCH_DUNGEON, LEVEL_PANDEMONIUM, 3, 30},
    };
    seed_rng(4);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "branch " << r.branch << " level type " << r.level_type);
        go_to(r.branch, 10, r.level_type);
        // Starting values outside the expected ranges, so the first draw replaces both.
        int low = 1000, high = -1;
        for (int i = 0; i < 3000; ++i) {
            const int n = monster_count_for_level(r.level_type);
            low = std::min(low, n);
            high = std::max(high, n);
        }
        EXPECT_GE(low, r.low);
        EXPECT_LE(high, r.high);
    }
    // The Hall of Blades rolls past 60 often enough that the cap shows.
    go_to(BRANCH_HALL_OF_BLADES, 10);
    int capped = 0;
    for (int i = 0; i < 3000; ++i)
        capped += monster_count_for_level(LEVEL_DUNGEON) == 60;
    EXPECT_GT(capped, 0);
}

// Asks for 15 monsters with the western cells, x below 56, closed to them. Bands come on top of
// the number asked for, so the count may exceed 15.
TEST_F(level_population, level_monsters_sleep_off_the_masked_cells) {
    go_to(BRANCH_DUNGEON, 6);
    for (int x = 0; x < 56; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            level_build_mask[x][y] = BMASK_NO_MONSTERS;
    seed_rng(12);
    generate_level_monsters(6, LEVEL_DUNGEON, 15);
    const auto found = live_monsters();
    EXPECT_GE(found.size(), 15u);
    // Band members stand by their leader, who came on an allowed cell.
    for (const monsters* m : found) {
        SCOPED_TRACE(testing::Message() << "type " << m->type << " at " << m->x << "," << m->y);
        // A leader stands at x 56 or beyond, but its band may spill over the line; 50 allows for
        // followers up to 6 cells west of it.
        EXPECT_GE(m->x, 50);
        EXPECT_EQ(m->behaviour, 0);
    }
}

// monster_count_for_level gives Pandemonium a number of its own, yet here 25 are asked for and
// none may be placed: the refusal lies in the placing, not in the count.
TEST_F(level_population, no_level_monsters_on_pandemonium_or_in_the_temple) {
    go_to(BRANCH_DUNGEON, 20, LEVEL_PANDEMONIUM);
    seed_rng(3);
    generate_level_monsters(20, LEVEL_PANDEMONIUM, 25);
    EXPECT_TRUE(live_monsters().empty());
    go_to(BRANCH_TEMPLE, 6);
    generate_level_monsters(6, LEVEL_DUNGEON, 25);
    EXPECT_TRUE(live_monsters().empty());
}

// Both ends of a range are inclusive, and neighbouring ranges overlap: level 3 ends at 283 while
// level 4 begins at 282. Level 40 has the same range as 20, so the last one serves for everything
// deeper that is tried here.
TEST_F(level_population, uniques_come_from_the_range_of_their_depth) {
    struct row {
        int level, low, high;
    };
    const row rows[] = {{0, 280, 283},  {3, 280, 283},  {4, 282, 285},  {9, 284, 287},  {13, 286, 290},
                        {14, 289, 297}, {19, 293, 302}, {20, 300, 311}, {40, 300, 311}};
    // The Dungeon is chosen so that no branch's own unique mixes into the draws.
    go_to(BRANCH_DUNGEON, 0);
    seed_rng(8);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "level " << r.level);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(random_unique_for_level(r.level));
        // The set is ordered, so its first and last elements are the lowest and highest types
        // drawn. A size equal to the span means no gaps: on level 14, 289 to 297 must give nine
        // types.
        EXPECT_EQ(*seen.begin(), r.low);
        EXPECT_EQ(*seen.rbegin(), r.high);
        EXPECT_EQ(static_cast<int>(seen.size()), r.high - r.low + 1);
    }
}

TEST_F(level_population, branch_uniques_take_precedence_by_their_chances) {
    struct row {
        int branch, depth_in_branch, own, low_share, high_share;  // share of 1000 draws
    };
    // The shares are bounds per 1000 draws: about half in the Shoals at depth 2 and about a third
    // in Vav at depth 3. The second Shoals row has 0 for both bounds, so at depth 1 its unique
    // must not come at all.
    const row rows[] = {
        {BRANCH_SHOALS, 2, 310, 420, 580}, {BRANCH_SHOALS, 1, 310, 0, 0},
        {BRANCH_VAV, 3, 329, 260, 410},    {BRANCH_VESTIBULE_OF_HELL, 1, 328, 90, 200},
    };
    seed_rng(21);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "branch " << r.branch);
        // The rows give the depth within the branch, while the game keeps the absolute one. The
        // player and the draw must get the same level.
        const int level = absolute_depth(r.branch, r.depth_in_branch);
        go_to(r.branch, level);
        int own = 0;
        for (int i = 0; i < 1000; ++i)
            own += random_unique_for_level(level) == r.own;
        EXPECT_GE(own, r.low_share);
        EXPECT_LE(own, r.high_share);
    }
}

// Goes through the reasons for placing nothing: the top level, a branch without uniques, a
// labyrinth, and a range whose uniques all exist already. Each is tried 50 times, since a single
// call may place none by chance.
TEST_F(level_population, uniques_only_where_allowed_and_not_yet_in_existence) {
    go_to(BRANCH_DUNGEON, 0);
    seed_rng(5);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(place_level_uniques(0, LEVEL_DUNGEON), 0);
    go_to(BRANCH_TEMPLE, 8);
    // Confirms that the Temple still forbids uniques; were that to change, the zeros below would
    // test something else.
    ASSERT_FALSE(your_branch().uniques);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(place_level_uniques(8, LEVEL_DUNGEON), 0);
    go_to(BRANCH_DUNGEON, 8, LEVEL_LABYRINTH);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(place_level_uniques(8, LEVEL_LABYRINTH), 0);
    go_to(BRANCH_DUNGEON, 8);
    // 284 to 287 is the whole range for this level, so nothing is left to draw.
    for (int type = 284; type <= 287; ++type)
        you.unique_creatures[type] = true;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(place_level_uniques(8, LEVEL_DUNGEON), 0);
    // With one type free again, whatever is placed must be 285. The loop stops at the first
    // success, and the unique has to come alone.
    you.unique_creatures[285] = false;
    int placed = 0;
    for (int i = 0; i < 100 && placed == 0; ++i)
        placed = place_level_uniques(8, LEVEL_DUNGEON);
    ASSERT_EQ(placed, 1);
    const auto found = live_monsters();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->type, 285);
}

// Each row fills a pool of 10 by 8 cells and checks both the types that appear and that they stand
// in their own liquid.
TEST_F(level_population, liquids_get_their_dwellers) {
    struct row {
        int branch, level;
        dungeon_feature_type liquid;
        int low, high;  // the dweller types; none expected when low > high
    };
    const row rows[] = {
        {BRANCH_DUNGEON, 10, feat::lava, 420, 423},
        {BRANCH_DUNGEON, 6, feat::lava, 1, 0},  // too shallow for lava dwellers
        {BRANCH_DUNGEON, 10, feat::deep_water, 430, 433},
        {BRANCH_SWAMP, 10, feat::deep_water, 430, 435},
    };
    seed_rng(30);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "branch " << r.branch << " level " << r.level << " liquid " << r.liquid);
        fresh_level();
        go_to(r.branch, r.level);
        pour(r.liquid, 20, 20, 8);
        int dwellers = 0;
        // One call may place nothing, so several are made before the result is judged.
        for (int i = 0; i < 5; ++i)
            place_liquid_dwellers(r.level);
        for (const monsters* m : live_monsters()) {
            ++dwellers;
            EXPECT_GE(m->type, r.low);
            EXPECT_LE(m->type, r.high);
            EXPECT_EQ(current_level.feature_grid[m->x][m->y], r.liquid);
        }
        // A row with low 1 and high 0 expects no dwellers, and any other row expects at least one.
        EXPECT_EQ(dwellers > 0, r.low <= r.high);
    }
    // 49 cells are not enough.
    fresh_level();
    go_to(BRANCH_DUNGEON, 10);
    pour(feat::deep_water, 20, 20, 5);
    // The pool of 10 by 5 has 50 cells; turning one back into floor leaves 49.
    current_level.feature_grid[20][20] = feat::floor;
    for (int i = 0; i < 20; ++i)
        place_liquid_dwellers(10);
    EXPECT_TRUE(live_monsters().empty());
}

TEST_F(level_population, item_counts_by_depth) {
    seed_rng(6);
    int low = 1000, high = 0;
    for (int i = 0; i < 2000; ++i) {
        const int n = item_count_for_level(5);
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_GE(low, 6);
    EXPECT_LE(high, 36);
    // Deep down the rare hoard comes one time in 500 - 5 L: 1 in 25 on level 95.
    int hoards = 0;
    // At 1 in 25, 4000 draws give about 160 hoards, so the bounds leave wide room on both sides.
    for (int i = 0; i < 4000; ++i)
        hoards += item_count_for_level(95) > 36;
    EXPECT_GT(hoards, 100);
    EXPECT_LT(hoards, 260);
}

// Twelve items are asked for in each row; the row's count is the most that may result. A count of
// 0 marks a branch that gets no random items whatever the request.
TEST_F(level_population, random_items_by_branch) {
    struct row {
        int branch, count;
        bool all_gold;
    };
    const row rows[] = {
        {BRANCH_ORCISH_MINES, 12, true}, {BRANCH_VESTIBULE_OF_HELL, 0, false}, {BRANCH_GEHENNA, 0, false},
        {BRANCH_SLIME_PITS, 0, false},   {BRANCH_HALL_OF_BLADES, 0, false},    {BRANCH_TEMPLE, 0, false},
        {BRANCH_LAIR, 12, false},
    };
    seed_rng(17);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "branch " << r.branch);
        fresh_level();
        go_to(r.branch, 9);
        generate_level_items(9, LEVEL_DUNGEON, 12);
        const auto items = items_in_use();
        int on_floor = 0;
        for (const item_record* item : items) {
            // Counted and not checked one by one, then compared with the total: each item must lie
            // on open floor.
            on_floor += current_level.feature_grid[item->x][item->y] == feat::floor;
            if (r.all_gold) {
                EXPECT_EQ(item->item_class, ICLASS_GOLD);
            }
        }
        // Stacks may merge; never more than asked.
        EXPECT_LE(static_cast<int>(items.size()), r.count);
        EXPECT_EQ(on_floor, static_cast<int>(items.size()));
        EXPECT_EQ(items.empty(), r.count == 0);
    }
}

// Asking for 0 random items leaves the knife as the one thing that can appear, so any item found
// can be checked against it in full.
TEST_F(level_population, items_avoid_masked_cells_and_early_levels_may_get_a_plain_knife) {
    go_to(BRANCH_DUNGEON, 2);
    for (int x = 0; x < 56; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            level_build_mask[x][y] = BMASK_NO_ITEMS;
    bool knife_seen = false;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        fresh_level();
        // The mask goes on after fresh_level, so that it is in force when the items are placed.
        for (int x = 0; x < 56; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                level_build_mask[x][y] = BMASK_NO_ITEMS;
        seed_rng(seed);
        generate_level_items(2, LEVEL_DUNGEON, 0);
        for (const item_record* item : items_in_use()) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            // Items have no followers, so unlike the monsters above they must keep strictly to the
            // allowed side.
            EXPECT_GE(item->x, 56);
            // The class comes first because the kind is read within its class.
            ASSERT_EQ(item->item_class, ICLASS_WEAPON);
            EXPECT_EQ(item->kind, 41);
            EXPECT_EQ(item->plus, 0);
            EXPECT_EQ(item->plus2, 0);
            EXPECT_EQ(item->special, 0);
            EXPECT_EQ(item->flags, 0u);
            // The knife is a matter of chance; one among the 20 seeds is enough.
            knife_seen = true;
        }
    }
    EXPECT_TRUE(knife_seen);
    fresh_level();
    go_to(BRANCH_DUNGEON, 5);
    // The level is not cleared between these calls, so the one check at the end covers all twenty.
    // Level 5 is too deep for the knife.
    for (unsigned seed = 1; seed <= 20; ++seed)
        generate_level_items(5, LEVEL_DUNGEON, 0);
    EXPECT_TRUE(items_in_use().empty());
}
