/*
 * Digs corridors between two cells of a rock level in both ways on offer, a path search and a
 * line, and checks which cells became floor. Both write into current_level and keep off cells that
 * level_build_mask marks with the mask passed in. They fail differently: a search without a path
 * leaves the grid alone and logs a warning, while a blocked line keeps what it has dug. The later
 * tests check that a search does not depend on an earlier one or on how its cells are numbered.
 */
#include "levelgen/hex_corridors.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/level_fixture.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "levelgen/corridor_lattice.h"
#include "ui/message_state.h"

namespace {

class hex_corridors : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(12);
    }
    static int at(const coord_def& c) { return current_level.feature_grid(c); }
    static void set(const coord_def& c, int f) { current_level.feature_grid(c) = dungeon_feature_type{f}; }
    static int count(int feature) { return count_features(feature); }
    // The two cells are joined by cells that are not rock.
    static bool joined(const hex_pos& a, const hex_pos& b) {
        // Marks of an earlier fill have to go first, as a leftover 1 at b would pass for a join.
        reset_travel_point_distance();
        const auto dug = [](const hex_pos& p) { return current_level.feature_grid(p) != 1; };
        // The start is marked by hand and the fill spreads the 1 over whatever is not rock, so a
        // door joins as well as floor does.
        travel_point_distance(a) = 1;
        hex_flood_fill(a, 1, ignore_cell(), dug);
        return travel_point_distance(b) == 1;
    }
};

}  // namespace

TEST_F(hex_corridors, joining_a_cell_to_itself) {
    // The two ways differ when there is no distance to cover: the search makes the cell floor,
    // while the line reports success and leaves the rock.
    EXPECT_TRUE(join_the_dots_hex_pathfind(hex_pos(40, 40), hex_pos(40, 40), 0));
    EXPECT_EQ(count(67), 1);
    EXPECT_EQ(at(coord_def(40, 40)), 67);
    EXPECT_TRUE(join_the_dots_hex_line(hex_pos(50, 50), hex_pos(50, 50), 0, false));
    EXPECT_EQ(at(coord_def(50, 50)), 1);
}

TEST_F(hex_corridors, the_path_goes_round_masked_cells_and_keeps_open_ones) {
    // A masked wall from row 20 to 90 at x 55, with rock on either side.
    for (int y = 20; y <= 90; ++y)
        level_build_mask[55][y] = BMASK_VAULT;
    set(coord_def(45, 50), 3);  // a door on the way stays a door
    const hex_pos from(40, 50), to(70, 50);
    ASSERT_TRUE(join_the_dots_hex_pathfind(from, to, BMASK_VAULT));
    EXPECT_TRUE(joined(from, to));
    // The whole grid is looked through, not just the expected route, so a corridor that cut
    // through the marked wall at any row would show.
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (current_level.feature_grid[x][y] == 67) {
                EXPECT_TRUE(in_bounds(x, y)) << x << "," << y;
                EXPECT_EQ(level_build_mask[x][y], 0) << x << "," << y;
            }
    EXPECT_EQ(at(coord_def(45, 50)), 3);
}

TEST_F(hex_corridors, an_enclosed_target_fails_with_a_warning_and_changes_nothing) {
    headless_console console;
    const hex_pos to(60, 60);
    for (const hex_vec& v : hex_ring(2, 0))
        level_build_mask((to + v).cell) = BMASK_VAULT;
    EXPECT_FALSE(join_the_dots_hex_pathfind(hex_pos(30, 30), to, BMASK_VAULT));
    // Even the start cell is still rock, so nothing is dug before a path is known.
    EXPECT_EQ(count(1), hex_array_size * hex_array_size);
    // Asserted before the newest message is read at total() - 1, which would be index -1 in an
    // empty history.
    ASSERT_GE(messages.history.total(), 1);
    EXPECT_EQ(messages.history.at(messages.history.total() - 1).text,
              "join_the_dots_hex_pathfind failed to find path");
    EXPECT_EQ(messages.history.at(messages.history.total() - 1).channel, MSGCH_WARN);
}

TEST_F(hex_corridors, the_path_prefers_existing_floor) {
    // A floor loop round the straight way; the straight way through rock costs 6 a cell.
    const hex_pos from(30, 50), to(50, 50);
    for (int x = 30; x <= 50; ++x) {
        set(coord_def(x, 44), 67);
    }
    for (int y = 44; y <= 50; ++y) {
        set(coord_def(30, y), 67);
        set(coord_def(50, y), 67);
    }
    const int floor_before = count(67);
    ASSERT_TRUE(join_the_dots_hex_pathfind(from, to, 0));
    // The loop over floor is longer, but the straight row would dig 19 rock cells, x 31 to 49, at
    // a cost of 19 * 6 = 114. The bound of 5 leaves room for a cut corner.
    EXPECT_LT(count(67) - floor_before, 5);
}

TEST_F(hex_corridors, a_line_digs_to_its_end_and_turns_round_masks) {
    const hex_pos from(30, 30), to(44, 30);
    set(to.cell, 3);
    // The mark lies on the straight row, so the line has to step aside to reach its end.
    level_build_mask[37][30] = BMASK_VAULT;
    ASSERT_TRUE(join_the_dots_hex_line(from, to, BMASK_VAULT, false));
    EXPECT_EQ(at(to.cell), 67);  // the last cell is floor whatever it held
    EXPECT_EQ(at(coord_def(37, 30)), 1);
    EXPECT_TRUE(joined(from, to));
}

TEST_F(hex_corridors, a_line_stops_at_the_first_open_cell_after_its_start) {
    draw_level({".....", ".....", "....."}, 40, 40);
    set(coord_def(49, 41), 67);
    const hex_pos from(42, 41), to(60, 41);
    // The start is open too but does not count. Its neighbour in the room does, so the line
    // succeeds there without reaching the target.
    EXPECT_TRUE(join_the_dots_hex_line(from, to, 0, true));
    EXPECT_EQ(at(coord_def(45, 41)), 1);  // nothing dug beyond the room
    EXPECT_EQ(at(to.cell), 1);
}

TEST_F(hex_corridors, a_blocked_line_fails_after_digging_what_it_reached) {
    const hex_pos from(30, 30), to(50, 30);
    // The marks fill the whole column, edges included, so there is no way round.
    for (int y = 0; y < hex_array_size; ++y)
        level_build_mask[35][y] = BMASK_VAULT;
    EXPECT_FALSE(join_the_dots_hex_line(from, to, BMASK_VAULT, false));
    // Cells are dug as the line advances and are not filled in again on failure.
    EXPECT_EQ(at(coord_def(34, 30)), 67);
    EXPECT_EQ(at(coord_def(35, 30)), 1);
    EXPECT_EQ(at(coord_def(36, 30)), 1);
}

// What one search leaves for the next (the cells' nodes, the kinds read) must not change its
// path: each search of a run digs as it does on a fresh start from the same grid.
TEST_F(hex_corridors, each_search_of_a_run_digs_as_a_first_search_does) {
    for (int y = 20; y <= 90; ++y)
        level_build_mask[55][y] = BMASK_VAULT;
    // This closed ring makes the second search of the run fail, so the third one starts after a
    // failure.
    for (const hex_vec& v : hex_ring(2, 0))
        level_build_mask((hex_pos(80, 30) + v).cell) = BMASK_VAULT;
    struct search {
        hex_pos from, to;
        int mask;
    };
    // The fourth search passes 0 where the others pass BMASK_VAULT, so cell kinds kept from one
    // search would be wrong for the next.
    const search run[] = {
        {hex_pos(40, 50), hex_pos(70, 50), BMASK_VAULT}, {hex_pos(30, 30), hex_pos(80, 30), BMASK_VAULT},
        {hex_pos(45, 70), hex_pos(65, 40), BMASK_VAULT}, {hex_pos(60, 80), hex_pos(35, 40), 0},
        {hex_pos(50, 25), hex_pos(58, 85), BMASK_VAULT},
    };
    for (const search& s : run) {
        SCOPED_TRACE(testing::Message() << s.from.cell.x << "," << s.from.cell.y << " to " << s.to.cell.x << ","
                                        << s.to.cell.y);
        const auto features = current_level.feature_grid;
        const auto masks = level_build_mask;
        bool joined_after_others = false;
        {
            headless_console console;
            joined_after_others = join_the_dots_hex_pathfind(s.from, s.to, s.mask);
        }
        const auto dug_after_others = current_level.feature_grid;
        // Because of this reset, the next search in the run follows only the fresh repeat of this
        // one, not the whole run before it.
        reset_all_globals();
        current_level.feature_grid = features;
        level_build_mask = masks;
        headless_console console;
        EXPECT_EQ(join_the_dots_hex_pathfind(s.from, s.to, s.mask), joined_after_others);
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                ASSERT_EQ(current_level.feature_grid[x][y], dug_after_others[x][y]) << x << "," << y;
    }
}

// The search numbers its nodes by their cells, so the cells at the lattice's two ends take the
// lowest and highest numbers a search can meet: a path between them, and back, still joins.
TEST_F(hex_corridors, a_path_joins_the_first_and_last_cells_of_the_lattice) {
    hex_pos first(2, 2), last(2, 2);
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const hex_pos p(x, y);
            if (!in_bounds(p))
                continue;
            // The ends are set by lattice_index and not by x and y, so each cell in bounds has to
            // be compared.
            if (lattice_index(p) < lattice_index(first))
                first = p;
            if (lattice_index(p) > lattice_index(last))
                last = p;
        }
    ASSERT_TRUE(join_the_dots_hex_pathfind(first, last, 0));
    EXPECT_TRUE(joined(first, last));
    // The grid goes back to rock, or the return search could follow the first corridor and dig
    // nothing.
    current_level.feature_grid.init(dungeon_feature_type{1});
    ASSERT_TRUE(join_the_dots_hex_pathfind(last, first, 0));
    EXPECT_TRUE(joined(last, first));
}
