/*
 * Checks the walled hexagonal room and the layout that fills the level with such rooms, by
 * counting features on a grid refilled for each seed. Walls are told apart by number, 2 or 4 as
 * passed to the builder, and doors are feature 3. Choices left to chance are tried over many
 * seeds, with bounds that must hold for each seed and some outcomes that must turn up at least
 * once.
 */
#include "levelgen/hex_room_layouts.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"

namespace {

using hex_room_layouts = rock_level;

// The perimeter iterator gives cells relative to the room, so each is turned into a level position
// before the grid is read.
int doors_on_rim(const hex_region& room) {
    int n = 0;
    for (auto it = room.perimeter_begin(); it != room.perimeter_end(); ++it)
        n += current_level.feature_grid(room.to_global(*it)) == 3;
    return n;
}

void open_floor(int radius) {
    for (const hex_vec& v : hex_disc(radius))
        current_level.feature_grid(level_centre + v) = dungeon_feature_type{67};
}

}  // namespace

TEST_F(hex_room_layouts, a_walled_room_gets_one_to_three_doors_and_fewer_when_small) {
    struct row {
        int radius;
        int max_doors;
    };
    for (const row r : {row{2, 2}, row{4, 3}}) {
        SCOPED_TRACE(r.radius);
        const hex_region room = hex_region::hexagon(level_centre, r.radius);
        int seen_max = 0;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            current_level.feature_grid.init(dungeon_feature_type{1});
            // Floor reaches three cells past the rim, so there is open ground on both sides of the
            // wall.
            open_floor(r.radius + 3);
            seed_rng(seed);
            walled_hex_room(room, 2);
            const int doors = doors_on_rim(room);
            EXPECT_GE(doors, 1);
            EXPECT_LE(doors, r.max_doors);
            seen_max = std::max(seen_max, doors);
            // The rim of radius r has 6 * r cells and each must be wall or door: at radius 4 with
            // 3 doors, 21 walls and 24 cells in all.
            EXPECT_EQ(count_features(2) + doors, 6 * r.radius);
        }
        // The limit must also be reached by some seed, or a builder that made only single doors
        // would pass.
        EXPECT_EQ(seen_max, r.max_doors);
    }
}

TEST_F(hex_room_layouts, doors_just_outside_a_room_are_met_by_doors_in_its_wall) {
    // Three doors on the ring outside, apart from each other: each gets a door beside it in
    // the wall, and no more doors are added.
    const hex_region room = hex_region::hexagon(level_centre, 4);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        current_level.feature_grid.init(dungeon_feature_type{1});
        open_floor(8);
        // Each door stands one step past a corner of the ring of radius 5, where it touches two
        // wall cells; a corner cell would touch only one.
        for (int corner : {0, 2, 4})
            set(level_centre + (hex_dir_east * 5).rotated(corner) + hex_dir_east.rotated(corner + 2), 3);
        seed_rng(seed);
        walled_hex_room(room, 2);
        EXPECT_EQ(doors_on_rim(room), 3);
        EXPECT_EQ(count_features(3), 6);
    }
}

TEST_F(hex_room_layouts, the_room_field_uses_the_given_wall_and_keeps_off_the_rim) {
    const hex_region clear = hex_region::hexagon(level_centre, 6);
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        EXPECT_EQ(hex_rooms_layout(clear, 4), 2);
        EXPECT_FALSE(level_veto);
        for (const hex_vec& v : hex_ring(50, 0))
            ASSERT_EQ(at(level_centre + v), 1);
        // The grid started as rock, so a 2 could only come from a layout that ignored its wall
        // argument.
        EXPECT_EQ(count_features(2), 0);  // the wall given is metal
        EXPECT_GT(count_features(4), 0);
    }
}

TEST_F(hex_room_layouts, a_central_pool_is_drawn_only_without_a_clear_area) {
    // The pool turns rock within 10 of the centre into its feature; with a clear area given
    // over the far corner, rock there is never all gone.
    int pools = 0;
    // Whether a pool is drawn depends on the seed, so one pool among 24 is enough. It is known by
    // the lack of rock in the 331 cells of the disc, whatever its feature is.
    for (unsigned seed = 1; seed <= 24; ++seed) {
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        hex_rooms_layout(hex_region(), 1);
        int rock = 0;
        for (const hex_vec& v : hex_disc(10))
            rock += at(level_centre + v) == 1;
        pools += rock == 0;
    }
    EXPECT_GT(pools, 0);
    for (unsigned seed = 1; seed <= 24; ++seed) {
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        // This clear area covers distances 37 to 43 from the centre and cannot itself touch the
        // disc of radius 10 that is counted.
        hex_rooms_layout(hex_region::hexagon(level_centre + hex_dir_east * 40, 3), 1);
        int rock = 0;
        for (const hex_vec& v : hex_disc(10))
            rock += at(level_centre + v) == 1;
        EXPECT_GT(rock, 0) << seed;
    }
}
