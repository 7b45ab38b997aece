// Builds a level of each layout on a seeded generator and shows it as text when a check fails.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "levelgen/box_rooms.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "levelgen/hex_caves.h"
#include "levelgen/hex_hall_tunnels.h"
#include "levelgen/hex_room_layouts.h"
#include "levelgen/hex_scattered_rooms.h"
#include "levelgen/labyrinth_maze.h"
#include "levelgen/liquid_features.h"
#include "levelgen/room_chains.h"

namespace {

using layout_render = fresh_level_test;

// The stairs a layout must leave: none, each stone staircase once, or each once with every
// up staircase joined to its down staircase.
enum class stairs { none, present, joined };

// One row of the table: how to build a layout and what must hold for the result whatever the seed.
// The floor minimum is a lower bound that catches a nearly empty level, not an exact count.
struct layout_case {
    const char* name;
    std::function<void()> build;
    bool keeps_to_hexagon;  // storage-box layouts may reach the corners of the arrays
    stairs stair_rule;
    int min_floor;
};

// The rule none skips the check and does not demand that stairs are absent. Otherwise each down
// staircase is paired with the up staircase four higher, 82 with 86, and a single one of each
// makes the search for its cell unambiguous.
void check_stairs(stairs rule) {
    if (rule == stairs::none)
        return;
    for (int down = 82; down <= 84; ++down) {
        EXPECT_EQ(count_features(down), 1) << "down staircase " << down;
        EXPECT_EQ(count_features(down + 4), 1) << "up staircase " << down + 4;
        if (rule == stairs::joined) {
            EXPECT_TRUE(cells_connected(find_cell(down + 4), find_cell(down)))
                << "staircase " << down + 4 << " is cut off from " << down;
        }
    }
}

void check_rim_untouched() {
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (!in_map_hexagon(hex_pos(x, y), 5, 0)) {
                // A fatal check in a helper leaves only the helper, so the calling test goes on to
                // its next seed; it does spare a report for each further cell.
                ASSERT_EQ(current_level.feature_grid[x][y], 1)
                    << "dug outside the hexagon at " << coord_def(x, y);
            }
}

// Opens 3 * 49 * 50 + 1 = 7351 cells, which gives the lakes, river and pool floor to spread over.
void open_hexagon() {
    for (const hex_vec& v : hex_disc(49))
        current_level.feature_grid(level_centre + v) = dungeon_feature_type{67};
}

// The builders are wrapped in functions because the table is set up before any test runs; they
// must draw only after the test has made a fresh level and seeded the generator.
const layout_case layouts[] = {
    {"pillared hall", [] { build_hex_pillar_hall(5); }, true, stairs::joined, 4000},
    {"winding tunnels", [] { build_hex_tunnels(); }, true, stairs::joined, 100},
    {"tunnels and scattered rooms",
     [] {
         // The tunnels come first because a room is placed only where its rim touches a passage;
         // on bare rock no room would be placed.
         build_hex_tunnels();
         build_hex_rooms();
     },
     true, stairs::joined, 300},
    {"simulated caves", [] { build_hex_caves(14, false); }, true, stairs::joined, 200},
    {"caves of the Orcish Mines", [] { build_hex_caves(6, true); }, true, stairs::joined, 200},
    {"hexagonal rooms", [] { hex_rooms_layout(hex_region(), random_wall_kind); }, true,
     stairs::none, 1000},
    {"burst caves", [] { dig_caves(false, 0, false); }, true, stairs::present, 300},
    {"wide burst caves", [] { dig_caves(false, 0, true); }, true, stairs::present, 500},
    {"tunnel layout", [] { tunnel_layout(); }, true, stairs::none, 50},
    {"random room chains", [] { random_rooms_layout(); }, true, stairs::none, 200},
    {"big room", [] { big_room_layout(12); }, false, stairs::none, 0},
    {"octagonal pools in the hall",
     [] {
         // The pools are laid over a finished hall and take away floor, hence the lower minimum
         // than for the hall alone. The stairs must still be there and joined afterwards.
         build_hex_pillar_hall(3);
         octagon_pools(12);
     },
     false, stairs::joined, 1000},
    {"river and lakes across open floor",
     [] {
         open_hexagon();
         place_lakes(62);
         hex_river(62);
         wide_pool(65);
     },
     false, stairs::none, 1000},
    {"labyrinth maze", [] { carve_maze(hex_region::rectangle(12, 12, 67, 57)); }, false,
     stairs::none, 1000},
};

}  // namespace

TEST_F(layout_render, every_layout_lays_out_its_level) {
    for (const layout_case& layout : layouts)
        for (unsigned seed : {1u, 2u, 3u}) {
            fresh_level();
            // Seeded after the level is reset, so that the layout's first draw is the first one of
            // the seed.
            seed_rng(seed);
            layout.build();
            // Drawn after the build and before the checks, so that each failure below shows the
            // finished level.
            const std::string picture = render_level();
            SCOPED_TRACE(std::string(layout.name) + ", seed " + std::to_string(seed) + "\n" + picture);
            EXPECT_FALSE(level_veto);
            EXPECT_GE(count_features(67), layout.min_floor);
            check_stairs(layout.stair_rule);
            if (layout.keeps_to_hexagon)
                check_rim_untouched();
        }
}

TEST_F(layout_render, the_same_seed_gives_the_same_level) {
    for (const layout_case& layout : layouts) {
        SCOPED_TRACE(layout.name);
        fresh_level();
        seed_rng(11);
        layout.build();
        const std::string first = render_level();
        // The second build starts from a fresh level with the same seed, so a difference means
        // that the layout depends on something other than the level and the generator, such as
        // state left by the first build.
        fresh_level();
        seed_rng(11);
        layout.build();
        EXPECT_EQ(render_level(), first);
    }
}
