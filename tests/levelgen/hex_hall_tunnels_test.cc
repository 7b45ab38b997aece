/*
 * Builds the pillared hexagonal hall and the winding tunnels on a rock grid and reads the result
 * back by feature number: 1 is rock, 67 floor, 82 to 84 the down staircases and 86 to 88 the up
 * staircases. The grid, the generator, the player and the veto flag are shared globals, so filling
 * and seeding have to come before the call to the builder.
 */
#include "levelgen/hex_hall_tunnels.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "world/player.h"

namespace {

using hex_hall_tunnels = rock_level;

const hex_vec E = hex_dir_east;
const hex_vec NW = hex_dir_northwest;

}  // namespace

// The expected offsets are foretold by making the same two draws, one below 6 and one below 13,
// from the same seed. The test therefore also fixes the builder's order of draws: a new draw ahead
// of these two makes it fail.
TEST_F(hex_hall_tunnels, the_pillars_turn_together_by_the_drawn_offsets) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        const int a = random2(6);
        const int b = random2(13);
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        build_hex_pillar_hall(3);
        const hex_vec B = E * 27 + NW * b;
        const hex_vec C = B + hex_vec(-13, 13, 0);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(at(level_centre + (E * 6 + NW * a).rotated(i)), 1) << "single pillar " << i;
            // Each of a pillar's 19 cells, floor only on either side of it.
            for (const hex_vec& v : hex_disc(2)) {
                EXPECT_EQ(at(level_centre + B.rotated(i) + v), 1);
                EXPECT_EQ(at(level_centre + C.rotated(i) + v), 1);
            }
        }
        // The single pillars lie at distance 6, so distance 5 is floor whatever the offset. The
        // hexagon of radius 41 has 3 * 41 * 42 + 1 = 5167 cells; pillars and stairs take 240,
        // which leaves 4927 floor cells, or 4926 when the centre holds something else.
        EXPECT_EQ(at(level_centre + E * 5), 67);
        // Floor within 41 of the centre but for the pillars and the stairs: 6 + 12 * 19.
        EXPECT_EQ(count_features(67) + 6 + 12 * 19 + 6, 3 * 41 * 42 + 1 - (at(level_centre) != 67));
    }
}

TEST_F(hex_hall_tunnels, with_no_turn_the_single_pillars_lie_six_east_and_round) {
    // Looks for a seed whose two draws are both 0, about one seed in 78. The search uses up draws,
    // so the seed is set again before the hall is built.
    unsigned seed = 1;
    for (;; ++seed) {
        seed_rng(seed);
        const int a = random2(6);
        if (a == 0 && random2(13) == 0)
            break;
    }
    seed_rng(seed);
    build_hex_pillar_hall(3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(at(level_centre + E.rotated(i) * 6), 1) << i;
}

TEST_F(hex_hall_tunnels, the_hall_has_three_staircases_at_each_end) {
    seed_rng(4);
    build_hex_pillar_hall(3);
    // The two opposite corners of the hexagon of radius 41. The other staircases lie two steps
    // from a corner along the sides that meet there, still at distance 41, and each up staircase
    // mirrors through the centre the down staircase numbered four lower.
    const hex_pos west = level_centre - E * 41;
    const hex_pos east = level_centre + E * 41;
    EXPECT_EQ(at(west - NW * 2), 86);
    EXPECT_EQ(at(west), 87);
    EXPECT_EQ(at(west - hex_dir_southwest * 2), 88);
    EXPECT_EQ(at(east + NW * 2), 82);
    EXPECT_EQ(at(east), 83);
    EXPECT_EQ(at(east + hex_dir_southwest * 2), 84);
}

TEST_F(hex_hall_tunnels, the_abyss_gate_needs_depth_or_pandemonium) {
    struct row {
        const char* name;
        int branch;
        int level_type;
        int level_number;
        bool mutation;
        // Inclusive bounds on how many of the 40 seeds put feature 96 at the centre; 5 to 35 asks
        // only that the gate comes sometimes and not each time.
        int min_gates;
        int max_gates;
    };
    const row rows[] = {
        {"Dungeon level 20", 0, 0, 20, true, 0, 0},
        {"Dungeon level 21", 0, 0, 21, false, 5, 35},
        {"Dungeon level 21 with the gate power", 0, 0, 21, true, 40, 40},
        {"Lair level 25", 4, 0, 25, true, 0, 0},
        {"Pandemonium", 0, 3, 5, false, 5, 35},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you.branch = r.branch;
        you.level_type = r.level_type;
        // Written for both answers, so that the power set by one row does not carry over into the
        // next.
        you.mutation[51] = r.mutation ? 1 : 0;
        int gates = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            seed_rng(seed);
            current_level.feature_grid.init(dungeon_feature_type{1});
            build_hex_pillar_hall(r.level_number);
            gates += at(level_centre) == 96;
        }
        EXPECT_GE(gates, r.min_gates);
        EXPECT_LE(gates, r.max_gates);
    }
}

TEST_F(hex_hall_tunnels, each_tunnel_joins_its_down_staircase_to_its_up_staircase) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        seed_rng(seed);
        current_level.feature_grid.init(dungeon_feature_type{1});
        build_hex_tunnels();
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + render_level());
        // A veto ends the whole test here, so the flag cannot carry over into the next seed.
        ASSERT_FALSE(level_veto);
        for (int down = 82; down <= 84; ++down) {
            ASSERT_EQ(count_features(down), 1);
            ASSERT_EQ(count_features(down + 4), 1);
            EXPECT_TRUE(cells_connected(find_cell(down), find_cell(down + 4)));
        }
    }
}

TEST_F(hex_hall_tunnels, floor_ahead_never_stops_a_tunnel_whose_stop_chance_is_one_or_less) {
    // One segment of two steps over open floor: the walk always takes both steps.
    for (const int stop_chance : {0, 1}) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "stop chance " << stop_chance << ", seed " << seed);
            current_level.feature_grid.init(dungeon_feature_type{1});
            for (const hex_vec& v : hex_disc(20))
                current_level.feature_grid(level_centre + v) = dungeon_feature_type{67};
            seed_rng(seed);
            dig_winding_tunnel(level_centre, 0, 1, stop_chance, 1, 1, dungeon_feature_type{82}, dungeon_feature_type{86});
            EXPECT_EQ(at(level_centre), 82);
            // Distance 2 shows that both steps were taken and led outwards; a walk stopped after
            // one step would end at distance 1.
            const coord_def end = find_cell(86);
            EXPECT_EQ(hex_pos(end).distance(level_centre), 2);
        }
    }
}

TEST_F(hex_hall_tunnels, a_tunnel_boxed_in_by_special_walls_vetoes_the_try) {
    // It can never end on floor, so it would walk two more segments for ever.
    for (const hex_vec& v : hex_ring(1, 0))
        current_level.feature_grid(level_centre + v) = dungeon_feature_type{105};
    seed_rng(1);
    // The start staircase is laid even though the walk fails, so a vetoed try leaves the grid
    // changed and the caller has to look at the flag.
    dig_winding_tunnel(level_centre, 0, 5, 10, 20, 5, dungeon_feature_type{82}, dungeon_feature_type{86});
    EXPECT_TRUE(level_veto);
    EXPECT_EQ(at(level_centre), 82);
    EXPECT_EQ(count_features(86), 0);
}

TEST_F(hex_hall_tunnels, a_tunnel_whose_last_segment_ends_off_floor_walks_on_until_it_ends_on_floor) {
    // Deep water round the start: no step ends on floor until the walk digs the rock beyond.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        current_level.feature_grid.init(dungeon_feature_type{1});
        for (const hex_vec& v : hex_disc(3))
            current_level.feature_grid(level_centre + v) = dungeon_feature_type{62};
        current_level.feature_grid(level_centre) = dungeon_feature_type{1};
        seed_rng(seed);
        level_veto = false;
        dig_winding_tunnel(level_centre, 0, 3, 1, 1, 1, dungeon_feature_type{82}, dungeon_feature_type{86});
        EXPECT_FALSE(level_veto);
        const coord_def end = find_cell(86);
        // Checked first because the corner cell that stands for nothing found is itself far from
        // the centre and would pass the distance check below.
        ASSERT_NE(end, coord_def());
        EXPECT_GT(hex_pos(end).distance(level_centre), 3);
    }
}
