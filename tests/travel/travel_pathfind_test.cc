/*
 * Runs the flood search over small maps drawn as text and over the level's own grid, checking what
 * it crosses, when it reports success and in which wave it reaches a cell. A text_grid supplies
 * the features and text_bounds the limits; a test builds a flood from both, names the wanted
 * points, then starts it from an origin.
 */
#include "travel/travel_pathfind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "world/level_state.h"

namespace {

// Rows of fixture glyphs; a blank is no feature. Rows may differ in length.
struct text_grid {
    std::vector<std::string> rows;
    bool contains(const coord_def& c) const {
        // The row is checked before the column, since the length of the row can be asked for only
        // once the row is known to exist.
        return c.y >= 0 && c.y < static_cast<int>(rows.size()) && c.x >= 0 &&
               c.x < static_cast<int>(rows[c.y].size());
    }
    // The cell must lie in the grid; contains has to be asked first, as the glyph is read
    // unchecked.
    int operator()(const coord_def& c) const {
        const char glyph = rows[c.y][c.x];
        return glyph == ' ' ? NO_FLOOD_FEATURE : fixture_feature(glyph);
    }
};

struct text_bounds {
    // Refers to the grid without owning it, so the grid must outlive the flood; the tests keep it
    // in a local variable for that reason.
    const text_grid& grid;
    bool operator()(const coord_def& c) const { return grid.contains(c); }
};

using text_flood = flood_find<text_grid, text_bounds>;
using level_flood = flood_find<FixedArray<dungeon_feature_type, hex_array_size, hex_array_size>, bool (*)(const coord_def&)>;

using travel_pathfind_test = clean_globals;

TEST_F(travel_pathfind_test, the_flood_crosses_passable_features_secret_doors_and_traps) {
    const struct {
        char between;
        bool crossed;
    } cases[] = {
        {'.', true}, {'+', true}, {'=', true}, {'^', true}, {'w', true}, {'A', true},
        {'~', false}, {'L', false}, {'#', false}, {'x', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.between));
        // A corridor one cell wide with the glyph under test at x = 3: the flood starts at 1 and
        // can reach 5 only through it.
        const text_grid grid{{"#######", std::string("#..") + c.between + "..#", "#######"}};
        text_flood flood(grid, text_bounds{grid});
        flood.want_point(coord_def(5, 1));
        EXPECT_EQ(flood.reaches_all_points_from(coord_def(1, 1)), c.crossed);
    }
}

TEST_F(travel_pathfind_test, all_any_or_no_points) {
    const text_grid grid{{"#######", "#..#..#", "#######"}};
    const auto search = [&](std::vector<coord_def> points, bool all) {
        text_flood flood(grid, text_bounds{grid});
        for (const coord_def& p : points)
            flood.want_point(p);
        return all ? flood.reaches_all_points_from(coord_def(1, 1)) : flood.reaches_any_point_from(coord_def(1, 1));
    };
    const coord_def near(2, 1), far(5, 1), wall(3, 1);
    // The wall at x = 3 cuts off the far point, so asking for all fails while asking for any
    // succeeds on the near one.
    EXPECT_FALSE(search({near, far}, true));
    EXPECT_TRUE(search({near, far}, false));
    EXPECT_FALSE(search({far}, false));
    // A wanted cell counts when the flood looks at it, passable or not.
    EXPECT_TRUE(search({near, wall}, true));
    // With no points wanted both searches succeed, as there is nothing left to find.
    EXPECT_TRUE(search({}, true));
    EXPECT_TRUE(search({}, false));
}

TEST_F(travel_pathfind_test, an_exit_is_a_cell_outside_the_bounds_or_without_a_feature) {
    const struct {
        std::vector<std::string> rows;
        coord_def origin;
        bool exit;
    } cases[] = {
        {{"#####", "#...#", "#####"}, {1, 1}, false},
        {{"#####", "#...", "#####"}, {1, 1}, true},   // the row ends in floor
        {{"#####", "#. .#", "#####"}, {1, 1}, true},  // a blank inside
        {{"#####", "#.#.", "#####"}, {1, 1}, false},  // the opening is behind a wall
        {{"#####", "#...#", "#####"}, {-5, 500}, true},
        {{"#####", "#...#", "#####"}, {200, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows[1] + " from " + std::to_string(c.origin.x) + "," + std::to_string(c.origin.y));
        const text_grid grid{c.rows};
        text_flood flood(grid, text_bounds{grid});
        // An origin outside the grid is itself an exit, so the last two cases succeed although the
        // room is closed.
        EXPECT_EQ(flood.reaches_edge_from(c.origin), c.exit);
    }
}

// On the level's own grid, where slow squares wait: a door costs one wave more than floor.
TEST_F(travel_pathfind_test, slow_squares_delay_the_waves_behind_them) {
    for (const char* middle : {"#...#", "#.+.#"}) {
        SCOPED_TRACE(middle);
        draw_level({"#####", middle, "#####"}, 10, 10);
        level_flood flood(current_level.feature_grid, in_bounds);
        // This point cannot be reached, so the flood runs until no cell is left and all the
        // distances are filled in.
        flood.want_point(coord_def(50, 50));
        EXPECT_FALSE(flood.reaches_any_point_from(coord_def(11, 11)));
        const bool door = middle[2] == '+';
        // Indexed by x, then y; the drawing starts at 10, 10, so its middle glyph is cell 12, 11.
        // Door or floor, it is reached in wave 1.
        EXPECT_EQ(travel_point_distance[12][11], 1);
        // The door is entered in wave 1 but held back for one more before it spreads, so the cell
        // behind it gets 3 and not 2.
        EXPECT_EQ(travel_point_distance[13][11], door ? 3 : 2);
        // The origin is not marked: its one neighbour reaches it again when expanded.
        EXPECT_EQ(travel_point_distance[11][11], door ? 3 : 2);
    }
}

}  // namespace
