// The city, the plain layouts by kind and the open lakes, each built on seeds and shown as text when a check fails.
#include "levelgen/plain_layouts.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"

namespace {

using plain_layouts = fresh_level_test;

// Number of the pairs 82 + i / 86 + i present, each once, the stone pairs first; the hatches
// 85 and 89 count as a pair only together (the caves may dig a lone one). -1 when a stone pair
// is broken or any staircase is doubled.
int stair_pairs() {
    int pairs = 0;
    for (int i = 0; i < 4; ++i) {
        const int down = count_features(82 + i);
        const int up = count_features(86 + i);
        if (down > 1 || up > 1 || (i < 3 && (down != up || (down == 1 && pairs != i))))
            return -1;
        pairs += down == 1 && up == 1;
    }
    return pairs;
}

std::string stair_counts() {
    std::string text = "staircases 82 to 89:";
    for (int f = 82; f <= 89; ++f)
        text += " " + std::to_string(count_features(f));
    return text;
}

struct layout_case {
    const char* name;
    std::function<void()> build;
    int min_pairs, max_pairs;
    int min_floor;
};

const layout_case cases[] = {
    {"city", [] { city_builder(20); }, 1, 2, 3000},
    {"kind 1, caves", [] { layout_by_kind(8, 1); }, 3, 3, 200},
    {"kind 2, cross", [] { layout_by_kind(8, 2); }, 3, 4, 300},
    {"kind 3, room chains", [] { layout_by_kind(8, 3); }, 3, 4, 200},
    {"kind 4, hexagonal rooms", [] { layout_by_kind(8, 4); }, 3, 4, 1000},
    {"kind 5", [] { layout_by_kind(8, 5); }, 3, 4, 50},
    {"kind -5, tunnels", [] { layout_by_kind(8, -5); }, 3, 4, 50},
    {"kind 6, pillared hall", [] { layout_by_kind(8, 6); }, 3, 3, 3000},
    {"kind 0, random", [] { layout_by_kind(8, 0); }, 0, 4, 50},
    {"open lakes", [] { open_lakes_builder(); }, 3, 4, 1000},
};

}  // namespace

// The caves and the pillared hall keep their own three pairs and get none here; the others get
// three or four pairs, the city one or two.
TEST_F(plain_layouts, each_layout_lays_out_its_level_with_its_staircases) {
    for (const layout_case& layout : cases)
        for (unsigned seed : {1u, 2u}) {
            fresh_level();
            seed_rng(seed);
            layout.build();
            SCOPED_TRACE(std::string(layout.name) + ", seed " + std::to_string(seed) + "\n" + render_level());
            EXPECT_FALSE(level_veto);
            EXPECT_GE(count_features(67), layout.min_floor);
            const int pairs = stair_pairs();
            SCOPED_TRACE(stair_counts());
            EXPECT_GE(pairs, layout.min_pairs);
            EXPECT_LE(pairs, layout.max_pairs);
        }
}

// Blocks at the hexagon's edge may put their walls a little past it, never near the map's rim.
TEST_F(plain_layouts, the_city_stays_inside_its_hexagon_and_uses_walled_blocks) {
    for (unsigned seed : {5u, 6u}) {
        fresh_level();
        seed_rng(seed);
        city_builder(20);
        SCOPED_TRACE(render_level());
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (!in_map_hexagon(hex_pos(x, y), 3, 0)) {
                    ASSERT_EQ(current_level.feature_grid[x][y], 1) << coord_def(x, y);
                }
        int walls = 0;
        for (const hex_vec& v : hex_disc(49)) {
            const int f = current_level.feature_grid(level_centre + v);
            walls += f == 1 || f == 2 || f == 4 || f == 6;
        }
        EXPECT_GT(walls, 500);
        EXPECT_GT(count_features(3), 30) << "blocks get doors";
    }
}

TEST_F(plain_layouts, the_same_seed_gives_the_same_level) {
    for (const layout_case& layout : {cases[0], cases[2], cases[4], cases[9]}) {
        SCOPED_TRACE(layout.name);
        fresh_level();
        seed_rng(17);
        layout.build();
        const std::string first = render_level();
        fresh_level();
        seed_rng(17);
        layout.build();
        EXPECT_EQ(render_level(), first);
    }
}

// The open lakes keep their floor to the box x 10 to 69, y 10 to 59 (a river may cross it).
TEST_F(plain_layouts, open_lakes_keep_to_their_box) {
    seed_rng(8);
    open_lakes_builder();
    SCOPED_TRACE(render_level());
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (x < 10 || x > 69 || y < 10 || y > 59) {
                ASSERT_NE(current_level.feature_grid[x][y], 67) << coord_def(x, y);
            }
    EXPECT_GT(count_features(62), 50);
}
