/*
 * Draws small patterns of floor, water and stairs round a room of radius 2 and checks when the
 * room is placed, what it overwrites and where its doors go. The number of openings on the rim is
 * weighed against both the limit passed in and the number on the ring just outside. The last case
 * runs the whole room builder along a straight corridor.
 */
#include "levelgen/hex_scattered_rooms.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"

namespace {

using hex_scattered_rooms = rock_level;

// A hexagonal room of radius 2 round the centre: its rim is the ring of radius 2, the ring
// just outside it the ring of radius 3.
const hex_region room = hex_region::hexagon(level_centre, 2);

// Cells are counted along the ring from its first one, and i must stay below 6 * radius, as
// nothing wraps round. Half the count is the opposite side: 6 of the 12 cells at radius 2, 9 of
// the 18 at radius 3.
hex_pos on_ring(int radius, int i) {
    auto it = hex_ring(radius, 0).begin();
    for (int k = 0; k < i; ++k)
        ++it;
    return level_centre + *it;
}

}  // namespace

TEST_F(hex_scattered_rooms, openings_on_the_rim_decide_whether_a_room_is_placed) {
    struct row {
        const char* name;
        std::vector<int> rim_floor;   // ring-2 cells that are floor
        std::vector<int> ring_floor;  // ring-3 cells that are floor
        int max_openings;
        bool special_wall_inside;
        bool placed;
    };
    // Together the rows ask for at least one opening on the rim, no more than the limit, and no
    // more on the outer ring than on the rim. The fourth row has one on the rim and two outside,
    // and is refused though the limit is 5.
    const row rows[] = {
        {"touching no passage", {}, {}, 5, false, false},
        {"a closet with one opening", {0}, {0}, 1, false, true},
        {"a closet with two openings", {0, 6}, {0, 9}, 1, false, false},
        {"more openings on the ring outside", {0}, {0, 9}, 5, false, false},
        {"as many openings as allowed", {0, 3, 6}, {0}, 3, false, true},
        {"over a builder's special wall", {0}, {0}, 5, true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        current_level.feature_grid.init(dungeon_feature_type{1});
        for (int i : r.rim_floor)
            set(on_ring(2, i), 67);
        for (int i : r.ring_floor)
            set(on_ring(3, i), 67);
        if (r.special_wall_inside)
            set(level_centre, 105);
        const int floor_before = count_features(67);
        EXPECT_EQ(try_place_hex_room(room, r.max_openings, 0), r.placed);
        if (r.placed) {
            EXPECT_EQ(at(level_centre), 67);
        } else {
            // A refused room must not have dug before it gave up.
            EXPECT_EQ(count_features(67), floor_before);
        }
    }
}

TEST_F(hex_scattered_rooms, a_placed_room_keeps_stairs_and_the_like) {
    set(on_ring(2, 0), 67);
    set(on_ring(1, 2), 82);
    set(on_ring(1, 3), 62);
    ASSERT_TRUE(try_place_hex_room(room, 5, 0));
    EXPECT_EQ(at(on_ring(1, 2)), 82);
    EXPECT_EQ(at(on_ring(1, 3)), 67);  // water is 62, below floor: it becomes floor
    // The room is the whole disc, rim included: 1 + 6 + 12 = 19 cells, less the staircase that
    // stays.
    EXPECT_EQ(count_features(67), 19 - 1);
}

TEST_F(hex_scattered_rooms, doors_go_only_on_narrow_floor_crossings_of_the_outer_ring) {
    // A corridor crosses the outer ring at one cell (rock on both sides of it along the ring);
    // on the far side a water cell of the ring is the second opening.
    const hex_pos crossing = on_ring(3, 0);
    const hex_pos beyond = level_centre + hex_dir_east * 4;
    for (const int chance : {0, 10}) {
        SCOPED_TRACE(chance);
        // Water counts as an opening, so the outer ring has two here, the crossing and the water
        // cell. The rim needs its second floor cell as well, or the room would be refused before
        // doors come into it.
        current_level.feature_grid.init(dungeon_feature_type{1});
        set(on_ring(2, 0), 67);
        set(crossing, 67);
        set(beyond, 67);
        set(on_ring(2, 6), 67);
        set(on_ring(3, 9), 62);
        seed_rng(3);
        ASSERT_TRUE(try_place_hex_room(room, 5, chance));
        EXPECT_EQ(at(crossing), chance == 0 ? 67 : 3);
        EXPECT_EQ(at(on_ring(3, 9)), 62);
        EXPECT_EQ(count_features(3), chance == 0 ? 0 : 1);
    }
}

TEST_F(hex_scattered_rooms, region_feature_search_ignores_feature_zero) {
    set(level_centre, 105);
    EXPECT_TRUE(region_has_feature(room, dungeon_feature_type{105}));
    EXPECT_FALSE(region_has_feature(room, dungeon_feature_type{67}));
    // The cell now really holds 0, yet the search must answer false: 0 asks for no feature at all.
    current_level.feature_grid(level_centre) = dungeon_feature_type{0};
    EXPECT_FALSE(region_has_feature(room, dungeon_feature_type{0}));
}

TEST_F(hex_scattered_rooms, openings_are_doors_and_open_features_up_to_the_arch) {
    // 98 and 99 fix the upper end exactly, while 5 and 62 only bracket the lower one. The door, 3,
    // is an opening outside that range.
    const std::pair<int, bool> rows[] = {{1, false}, {3, true},   {5, false}, {62, true},
                                         {67, true}, {82, true},  {98, true}, {99, false},
                                         {180, false}};
    for (const auto& [feature, opening] : rows) {
        set(level_centre, feature);
        EXPECT_EQ(counts_as_opening(level_centre), opening) << feature;
    }
}

TEST_F(hex_scattered_rooms, rooms_open_onto_a_tunnel_and_stay_in_the_area) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        current_level.feature_grid.init(dungeon_feature_type{1});
        for (int x = 10; x <= 100; ++x)
            current_level.feature_grid[x][55] = dungeon_feature_type{67};
        const int before = count_features(67);
        seed_rng(seed);
        build_hex_rooms();
        EXPECT_FALSE(level_veto);
        // A door may replace a floor cell of the corridor, so doors are added to the floor before
        // comparing with the corridor's 91 cells.
        EXPECT_GT(count_features(67) + count_features(3), before);
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (hex_pos(x, y).distance(level_centre) > 50 && !(y == 55 && x >= 10 && x <= 100)) {
                    // Beyond distance 50 only the corridor drawn above may differ from rock; the
                    // first other cell ends the test.
                    ASSERT_EQ(current_level.feature_grid[x][y], 1) << coord_def(x, y);
                }
    }
}
