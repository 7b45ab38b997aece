/*
 * Checks the labyrinth from carving to furnishing: the passages, the widening of its area, the
 * entrance marker and the contents of its centre. The carver is compared, seed by seed, with a
 * plain recursive version written here, including how many random draws it uses. The other cases
 * check counts and positions that hold for the whole maze, on a grid that starts as rock and a
 * marker list that starts empty.
 */
#include "levelgen/labyrinth_maze.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "world/level_state.h"
#include "core/random.h"
#include "leveldesign/plain_map_markers.h"
#include "levelgen/builder_state.h"
#include "world/player.h"

namespace {

// The base set-up runs first and the base tear-down last, so the grid and markers are changed only
// while the globals are in the base fixture's care.
class labyrinth_maze : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{1});
        current_level.markers.clear();
    }
    void TearDown() override {
        current_level.markers.clear();
        clean_globals::TearDown();
    }
    static int at(const coord_def& c) { return current_level.feature_grid(c); }
};

// The carver as the recursive rule states it.
void recursive_carve(const coord_def& c, const hex_region& region) {
    // Cells put off until the loop below has tried all neighbours of c; they are then carved from
    // in the order they were found.
    std::vector<coord_def> deferred;
    for (const coord_def& n : shuffled_maze_steps(c, region)) {
        // Looked at only when its turn comes, since the recursion from an earlier neighbour may
        // have opened this cell meanwhile.
        if (current_level.feature_grid(n) != 1)
            continue;
        current_level.feature_grid(n) = dungeon_feature_type{67};
        // Steps are two cells long, so the cell between is opened too: from (24, 26) to (26, 26)
        // it is (25, 26).
        current_level.feature_grid((c + n) / 2) = dungeon_feature_type{67};
        // Drawn only for a cell just opened. The stack carver has to draw at the same point, or
        // the two mazes part from here on.
        if (one_chance_in(5))
            deferred.push_back(n);
        else
            recursive_carve(n, region);
    }
    for (const coord_def& d : deferred)
        recursive_carve(d, region);
}

const hex_region maze_area = hex_region::rectangle(12, 12, 67, 57);

}  // namespace

TEST_F(labyrinth_maze, the_stack_carver_follows_the_recursive_order) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        const hex_region small = hex_region::rectangle(20, 20, 40, 34);
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        recursive_carve(coord_def(24, 26), small);
        const auto expected = current_level.feature_grid;
        // Equal next draws show that both carvers used the generator equally often, which equal
        // grids alone would not prove.
        const unsigned next_draw = random_int();
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        carve_maze_from(coord_def(24, 26), small);
        EXPECT_EQ(random_int(), next_draw);
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                ASSERT_EQ(current_level.feature_grid[x][y], expected[x][y]) << coord_def(x, y);
    }
}

TEST_F(labyrinth_maze, the_maze_reaches_every_cell_of_its_lattice) {
    seed_rng(7);
    const coord_def end = carve_maze(maze_area);
    EXPECT_FALSE(level_veto);
    EXPECT_EQ(at(end), 67);
    EXPECT_TRUE(maze_area.contains(hex_pos(end)));
    // The lattice of the start cell is even or odd in both coordinates; every one of its cells
    // is carved. A tree of passages has one fewer than its cells; the start is carved only when
    // a passage comes back to it, which may close one loop.
    int lattice_floor[2][2] = {};
    int floor = 0;
    for (int x = 12; x <= 67; ++x)
        for (int y = 12; y <= 57; ++y)
            if (at(coord_def(x, y)) == 67) {
                ++floor;
                // Sorted by parity because the cell between two lattice cells has another parity
                // than they do, so passages do not inflate the lattice's count.
                lattice_floor[x % 2][y % 2] += 1;
            }
    EXPECT_EQ(count_features(67), floor) << "nothing carved outside the area";
    int cells = 0;
    for (int px = 0; px < 2; ++px)
        for (int py = 0; py < 2; ++py)
            if (lattice_floor[px][py] == 28 * 23)
                cells = 28 * 23;
    // The area is 56 by 46 cells, so one lattice has 28 * 23 = 644 of them. With 643 passages that
    // makes 1287 floor cells, or 1288 with the one loop.
    ASSERT_EQ(cells, 28 * 23);
    EXPECT_GE(floor, 2 * cells - 1);
    EXPECT_LE(floor, 2 * cells);
}

TEST_F(labyrinth_maze, carving_without_rock_does_nothing) {
    current_level.feature_grid.init(dungeon_feature_type{67});
    seed_rng(1);
    carve_maze_from(coord_def(30, 30), maze_area);
    EXPECT_EQ(count_features(67), hex_array_size * hex_array_size);
}

TEST_F(labyrinth_maze, widening_keeps_the_span_even_and_at_most_six) {
    struct row {
        int n, start, extent, new_start, new_extent;
    };
    // An odd n goes up to the next even number, 3 to 4, and 9 is cut to 6. The extent grows by
    // twice what the start moves back, so the middle stays: 12 + 56 / 2 and 8 + 64 / 2 are both
    // 40.
    const row rows[] = {{0, 12, 56, 12, 56}, {3, 12, 56, 8, 64}, {4, 12, 56, 8, 64},
                        {6, 12, 56, 6, 68},  {9, 12, 56, 6, 68}};
    for (const row& r : rows) {
        int start = r.start;
        int extent = r.extent;
        widen_maze_span(r.n, start, extent);
        EXPECT_EQ(start, r.new_start) << r.n;
        EXPECT_EQ(extent, r.new_extent) << r.n;
    }
}

TEST_F(labyrinth_maze, the_entrance_marker_lies_on_far_floor_away_from_maps) {
    const coord_def centre(40, 35);
    seed_rng(2);
    carve_maze(maze_area);
    mark_labyrinth_entrance(maze_area, centre);
    const std::vector<map_marker*> all = current_level.markers.get_all(MAT_ANY);
    ASSERT_EQ(all.size(), 1u);
    const auto* marker = dynamic_cast<const map_feature_marker*>(all[0]);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->feature, 81);
    EXPECT_EQ(at(marker->pos), 67);
    // At least 20 cells away, compared as squares: an offset of (16, 12) gives 256 + 144 = 400 and
    // just passes.
    EXPECT_GE((marker->pos - centre).squared_length(), 400);

    // With every cell under a map, no entrance is found.
    current_level.markers.clear();
    level_build_mask.init(BMASK_VAULT);
    EXPECT_EQ(find_far_floor(maze_area, centre), coord_def());
    mark_labyrinth_entrance(maze_area, centre);
    EXPECT_TRUE(current_level.markers.get_all(MAT_ANY).empty());
}

TEST_F(labyrinth_maze, the_centre_holds_treasure_a_minotaur_and_the_escape_hatch) {
    reset_level();
    current_level.feature_grid[30][30] = dungeon_feature_type{67};
    you.depth = 4;
    seed_rng(11);
    place_labyrinth_centre(coord_def(30, 30));
    EXPECT_EQ(at(coord_def(30, 30)), 89);
    // The monster grid holds an index into the monster list, so it must be checked against
    // NO_MONSTER before it is used.
    const int slot = current_level.monster_grid[30][30];
    ASSERT_NE(slot, NO_MONSTER);
    EXPECT_EQ(current_level.mons[slot].type, 74);
    int items = 0;
    for (const item_record& item : current_level.items)
        if (item_record_in_use(item)) {
            ++items;
            EXPECT_EQ(item.x, 30);
            EXPECT_EQ(item.y, 30);
            EXPECT_NE(item.item_class, ICLASS_GOLD);
        }
    // Stackable items of one kind may merge, so at most 16.
    EXPECT_GE(items, 1);
    EXPECT_LE(items, 16);
}
