/*
 * Raises walls around the player and checks which neighbouring cells may close and what happens to
 * the things on them. Each test prepares the neighbours by index and then casts, often over
 * several seeds because a cell may stay open by chance. Walls from earlier casts stay within a
 * test, so the loops build up a result instead of starting afresh.
 */
#include "magic/entomb.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "core/hex_region.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "names/feature_names.h"
#include "player/trap_effects.h"
#include "spell_floor_level.h"
#include "world/cloud.h"
#include "world/monster_type_ids.h"

namespace {

class entomb_spell : public spell_floor_level {
protected:
    // Walks the ring of six cells around the player's present position until it reaches index n.
    // An index outside 0 to 5 falls through to the player's own cell.
    static coord_def neighbour(int n) {
        int i = 0;
        for (const hex_vec step : hex_ring(1, 0))
            if (i++ == n)
                return (hex_pos(you.grid_pos) + step).cell;
        return you.grid_pos;
    }
};

TEST_F(entomb_spell, walls_rise_only_on_open_unoccupied_cells) {
    current_level.feature_grid(neighbour(0)) = feat::stone_stairs_down_i;
    current_level.feature_grid(neighbour(1)) = feat::closed_door;
    current_level.feature_grid(neighbour(2)) = feat::open_door;
    make(0, MONS_GOBLIN, neighbour(3));
    // The orb keeps its cell open, whereas the gold on the next cell does not. The gold and the
    // cloud there must both be gone once the wall stands.
    ASSERT_TRUE(copy_item_to_grid(make_item(ICLASS_ORB, 0), neighbour(4).x, neighbour(4).y, 1, false));
    ASSERT_TRUE(copy_item_to_grid(make_item(ICLASS_GOLD, 0), neighbour(5).x, neighbour(5).y, 1, false));
    ASSERT_TRUE(place_cloud(CLOUD_FLAME, neighbour(5).x, neighbour(5).y, 10, 0));
    // Power is raised to at most 95, so some seeds leave a cell open; try until every cell that
    // may close has closed once.
    bool door_closed = false;
    bool floor_closed = false;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        entomb(200);
        door_closed = door_closed || current_level.feature_grid(neighbour(2)) == feat::rock_wall;
        floor_closed = floor_closed || current_level.feature_grid(neighbour(5)) == feat::rock_wall;
    }
    EXPECT_TRUE(door_closed);
    EXPECT_TRUE(floor_closed);
    EXPECT_EQ(current_level.feature_grid(neighbour(0)), feat::stone_stairs_down_i);
    EXPECT_EQ(current_level.feature_grid(neighbour(1)), feat::closed_door);
    EXPECT_EQ(current_level.feature_grid(neighbour(3)), feat::floor);
    EXPECT_EQ(current_level.feature_grid(neighbour(4)), feat::floor);
    EXPECT_EQ(current_level.item_grid(neighbour(5)), NO_ITEM);
    EXPECT_EQ(current_level.cloud_grid(neighbour(5)), NO_CLOUD);
    EXPECT_TRUE(was_printed("Walls emerge from the floor!"));
}

TEST_F(entomb_spell, a_mechanical_trap_leaves_the_trap_table) {
    current_level.traps[2] = trap_record{static_cast<unsigned char>(neighbour(0).x),
                                         static_cast<unsigned char>(neighbour(0).y), TRAP_DART};
    current_level.feature_grid(neighbour(0)) = feat::trap_mechanical;
    // Stops at the first seed that closes the cell, or gives up after 20, in which case the ASSERT
    // below ends the test before the table is read.
    for (unsigned seed = 1; seed <= 20 && current_level.feature_grid(neighbour(0)) != feat::rock_wall; ++seed) {
        seed_rng(seed);
        entomb(95);
    }
    ASSERT_EQ(current_level.feature_grid(neighbour(0)), feat::rock_wall);
    // The slot is freed by setting its type to 100 and its x to 1, so the table no longer points
    // at the walled cell.
    EXPECT_EQ(current_level.traps[2].type, 100);
    EXPECT_EQ(current_level.traps[2].x, 1);
}

TEST_F(entomb_spell, nothing_happens_when_every_neighbour_is_closed) {
    for (int n = 0; n < 6; ++n)
        current_level.feature_grid(neighbour(n)) = feat::stone_wall;
    EXPECT_FALSE(entomb(95));
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
}

TEST_F(entomb_spell, walls_stay_inside_the_map_margin) {
    // In column 1 the player has neighbours inside the margin, which must stay floor, and others
    // in column 2, which may close.
    you.grid_pos = coord_def(1, 50);
    bool any_wall = false;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        // The call stands on the left of the || so that it still runs after any_wall has become
        // true.
        any_wall = entomb(95) || any_wall;
    }
    EXPECT_TRUE(any_wall);
    for (int x = 0; x <= 1; ++x)
        for (int y = 48; y <= 52; ++y)
            EXPECT_EQ(current_level.feature_grid[x][y], feat::floor);
}

}  // namespace
