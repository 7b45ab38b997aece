// A placed map's pinches, exits, and the ways dug from them to the rest of the level.
#include "levelgen/vault_exits.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"

namespace {

// The base set-up runs first and the builder state is cleared after it, so what one test leaves in
// that state does not steer the next.
class vault_exits : public rock_level {
protected:
    void SetUp() override {
        rock_level::SetUp();
        reset_builder_state();
    }
    // A w by h map of floor on storage rows at (40, 40), its cells floor on the level too.
    vault_placement floor_map(int w, int h, int rotation = -1) {
        vault_placement placement;
        // The stored rows have to agree with the size set below: h rows of w characters.
        for (int b = 0; b < h; ++b)
            placement.map.map.append_row(std::string(static_cast<std::size_t>(w), '.'));
        placement.pos = coord_def(40, 40);
        placement.size = coord_def(w, h);
        placement.rotation = rotation;
        // Taken only after position, size and rotation are set, since the region is built from
        // them.
        const hex_region region = placement.region();
        for (const coord_def& local : region)
            set(region.to_global(local), feat::floor);
        return placement;
    }
};

}  // namespace

// Cells (0,0) and (1,1) are open and touch by a corner only, with rock at (0,1) and (1,0). Eight
// seeds are tried because the choice of which rock cell to open is random.
TEST_F(vault_exits, a_diagonal_pinch_of_a_turned_map_is_opened) {
    const hex_region region(hex_pos(50, 50), 3, 3, 2);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Walling the level again each round matters: the cell opened in the round before would
        // otherwise remain and there would be no pinch left to fix.
        current_level.feature_grid.init(feat::rock_wall);
        set(region.to_global(0, 0), feat::floor);
        set(region.to_global(1, 1), feat::shallow_water);
        seed_rng(seed);
        fix_vault_pinches(region);
        const bool left = at(region.to_global(0, 1)) != feat::rock_wall;
        const bool right = at(region.to_global(1, 0)) != feat::rock_wall;
        EXPECT_NE(left, right);  // exactly one is opened
        // The opened cell takes its feature from one of the two cells it joins, so either floor or
        // water is right.
        const int copied = at(left ? region.to_global(0, 1) : region.to_global(1, 0));
        EXPECT_TRUE(copied == feat::floor || copied == feat::shallow_water);
    }
    // A map on storage rows keeps its corners.
    current_level.feature_grid.init(feat::rock_wall);
    // Rotation -1 means storage rows. The same diagonal is laid out, but here both corner cells
    // must stay rock.
    const hex_region rows(50, 50, 3, 3, -1);
    set(rows.to_global(0, 0), feat::floor);
    set(rows.to_global(1, 1), feat::floor);
    fix_vault_pinches(rows);
    EXPECT_EQ(at(rows.to_global(0, 1)), feat::rock_wall);
    EXPECT_EQ(at(rows.to_global(1, 0)), feat::rock_wall);
}

TEST_F(vault_exits, random_exits_come_from_the_passable_rim) {
    struct row {
        int w, h, open_rim, expected;  // open_rim -1: the whole rim is floor
    };
    // A 6 by 6 map has 20 rim cells, giving 20 / 8 + 1 = 3 exits. A 40 by 40 map has 156, which by
    // the same sum would give 20, but the count stops at 10. With three open rim cells the three
    // exits must be exactly those cells.
    const row rows[] = {{6, 6, 3, 3}, {6, 6, -1, 20 / 8 + 1}, {40, 40, -1, 10}};
    seed_rng(3);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " open rim " << r.open_rim);
        current_level.feature_grid.init(feat::rock_wall);
        vault_placement placement = floor_map(r.w, r.h);
        const hex_region region = placement.region();
        if (r.open_rim >= 0) {
            int kept = 0;
            // The counter is compared before it is raised, so with open_rim 3 the cells numbered
            // 0, 1 and 2 stay floor and the later ones become rock.
            for (auto it = region.perimeter_begin(); it != region.perimeter_end(); ++it)
                if (kept++ >= r.open_rim)
                    set(region.to_global(*it), feat::rock_wall);
        }
        std::vector<coord_def> exits;
        choose_vault_exits(placement, exits);
        EXPECT_EQ(static_cast<int>(exits.size()), r.expected);
        std::set<std::pair<int, int>> distinct;
        for (const coord_def& exit : exits) {
            distinct.insert({exit.x, exit.y});
            // Everything outside the map is rock, so an exit that is floor and not an inner cell
            // has to lie on the rim.
            EXPECT_FALSE(region.contains_inner(hex_pos(exit)));
            EXPECT_EQ(current_level.feature_grid[exit.x][exit.y], feat::floor);
        }
        EXPECT_EQ(distinct.size(), exits.size());
    }
}

TEST_F(vault_exits, exits_lead_out_of_the_map_and_dig_to_open_ground) {
    vault_placement placement = floor_map(5, 5);
    // Open ground 8 cells west of the map's west rim, whichever way west the dig goes.
    for (int x = 10; x <= 32; ++x)
        for (int y = 16; y <= 68; ++y)
            current_level.feature_grid[x][y] = feat::floor;
    // The map covers columns 40 to 44, so this exit is on its west column. Columns 33 to 39
    // separate it from the open ground.
    const coord_def exit(40, 42);
    seed_rng(5);
    // The outside cell may be drawn at random, so one call would prove little. Index 0 is the
    // answer for the single exit passed in.
    for (int i = 0; i < 20; ++i) {
        const coord_def out = exit_outside_cells(placement, {exit})[0];
        EXPECT_FALSE(placement.region().contains(hex_pos(out))) << out.x << "," << out.y;
        EXPECT_TRUE(hex_pos(out).distance(hex_pos(exit)) == 1);
    }
    // Seeding again keeps the dig the same however many draws the loop above used.
    seed_rng(6);
    dig_from_exits(placement, {exit});
    // The target cell lies well inside the open ground, so only a finished tunnel can connect it
    // to the exit.
    EXPECT_TRUE(cells_connected(exit, coord_def(28, 42)));
}

TEST_F(vault_exits, exits_are_joined_to_floor_elsewhere) {
    vault_placement placement = floor_map(5, 5);
    // The target floor is drawn off the maps.
    const hex_region region = placement.region();
    // The mask bit is added with an or, which leaves other bits of the cell as they were.
    for (const coord_def& local : region)
        level_build_mask(region.to_global(local).cell) |= BMASK_VAULT;
    for (int x = 60; x <= 100; ++x)
        for (int y = 20; y <= 90; ++y)
            current_level.feature_grid[x][y] = feat::floor;
    // The exits are set by hand here, as link_exits_to_floor reads them from the placement. This
    // one is on the east column, with columns 45 to 59 between it and the new floor.
    placement.exits = {coord_def(44, 42)};
    seed_rng(7);
    link_exits_to_floor(placement);
    EXPECT_TRUE(cells_connected(coord_def(44, 42), coord_def(72, 62)));
}
