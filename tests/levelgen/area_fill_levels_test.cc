// The flood fill and the open-area count over seeded levels of every branch, against the walk
// they replaced: the same visits in the same order and the same labels.
#include "levelgen/area_fill.h"

#include <vector>

#include <gtest/gtest.h>

#include "../support/level_render.h"
#include "../support/seeded_levels.h"
#include "levelgen/grid_primitives.h"
#include "world/level_state.h"
#include "world/travel_distance.h"

namespace {

using label_grid = FixedArray<int, hex_array_size, hex_array_size>;

// The walk as it was: every frame, whole position and all, on the stack.
template <typename Cell, typename Step, typename Enter>
void stacked_walk(const Cell& start, int steps, Step step, Enter enter) {
    // The index of the next direction to try is kept with the cell, so that a frame goes on from
    // where it paused once the frames above it are popped.
    struct frame {
        Cell cell;
        int next;
    };
    std::vector<frame> stack{{start, 0}};
    while (!stack.empty()) {
        // This reference is good only until push_back, which may move the vector's storage. The
        // step is counted and n copied out before that, and nothing reads top afterwards.
        frame& top = stack.back();
        if (top.next == steps) {
            stack.pop_back();
            continue;
        }
        const Cell n = step(top.cell, top.next++);
        if (enter(n))
            stack.push_back({n, 0});
    }
}

// Labels the open cells joined to start and lists them in the order they are met. The start gets
// its label but no entry in visits. The label must not be 0, since 0 marks a fresh cell and two
// open neighbours would then be entered from each other without end.
void stacked_fill(const hex_pos& start, int label, std::vector<coord_def>& visits) {
    if (!in_bounds(start))
        return;
    travel_point_distance(start) = label;
    stacked_walk(
        start, 6, [](const hex_pos& p, int i) { return p + hex_neighbour_steps[i]; },
        [&](const hex_pos& n) {
            if (travel_point_distance(n) != 0 || !is_open_cell(n))
                return false;
            // The visit is recorded before the bounds are tested, so an open cell outside them is
            // listed but stays unlabelled, and is listed again from another neighbour that reaches
            // it.
            visits.push_back(n.cell);
            if (!in_bounds(n))
                return false;
            travel_point_distance(n) = label;
            return true;
        });
}

// Labels run from 1 in scan order, row by row, so they match another count's labels only if that
// count meets the areas in the same order. An open cell outside the bounds raises the count
// although its fill returns at once.
int stacked_open_areas() {
    reset_travel_point_distance();
    std::vector<coord_def> ignored;
    int areas = 0;
    for (int y = 0; y < hex_array_size; ++y)
        for (int x = 0; x < hex_array_size; ++x) {
            const hex_pos p(x, y);
            if (travel_point_distance(p) == 0 && is_open_cell(p))
                stacked_fill(p, ++areas, ignored);
        }
    return areas;
}

bool same_labels(const label_grid& a, const label_grid& b) {
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (a[x][y] != b[x][y]) {
                ADD_FAILURE() << "first label apart at " << coord_def(x, y) << ": " << a[x][y] << " not "
                              << b[x][y];
                return false;
            }
    return true;
}

// Fills from the first unlabelled open cell of every ninth row, each with a label of its own,
// so that later fills meet the labels of earlier ones as the count's do.
template <typename Fill>
void fill_row_bands(Fill fill) {
    reset_travel_point_distance();
    int label = 0;
    // Rows 2, 11, 20 and so on are used. The break below leaves the inner loop alone, so a row
    // starts at most one fill.
    for (int y = 2; y < hex_array_size; y += 9)
        for (int x = 0; x < hex_array_size; ++x) {
            const hex_pos p(x, y);
            if (travel_point_distance(p) != 0 || !is_open_cell(p))
                continue;
            fill(p, ++label);
            break;
        }
}

void compare_fills() {
    std::vector<coord_def> expected;
    fill_row_bands([&](const hex_pos& p, int label) { stacked_fill(p, label, expected); });
    // A copy, because the second round resets and overwrites the same global grid.
    const label_grid expected_labels = travel_point_distance;
    std::vector<coord_def> visits;
    fill_row_bands([&](const hex_pos& p, int label) {
        hex_flood_fill(p, label, [&](const coord_def& c) { visits.push_back(c); }, is_open_cell);
    });
    // Two empty lists would compare equal, so the level must have given a fair number of visits.
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(visits, expected);
    EXPECT_TRUE(same_labels(travel_point_distance, expected_labels));
}

using area_fill_levels = fresh_level_test;

}  // namespace

TEST_F(area_fill_levels, every_branch_is_filled_and_counted_as_the_stacked_walk_did) {
    for (const unsigned seed : {3u, 4u}) {
        for (const seeded_place& place : every_branch_places(seed)) {
            SCOPED_TRACE(testing::Message() << "branch " << place.branch << " depth " << place.depth
                                            << " type " << place.level_type << " seed " << seed);
            build_seeded_level(place, seed);
            const int expected_areas = stacked_open_areas();
            const label_grid expected_labels = travel_point_distance;
            EXPECT_EQ(count_open_areas(), expected_areas);
            EXPECT_TRUE(same_labels(travel_point_distance, expected_labels));
            compare_fills();
        }
    }
}
