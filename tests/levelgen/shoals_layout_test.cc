// The Shoals' islands, staircases and the bounded search for their minivaults.
#include "levelgen/shoals_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "ui/message_state.h"

namespace {

using shoals_layout = fresh_level_test;

// Maps 0 .. rune_maps - 1 carry the rune, the rest up to map_count do not; placements recorded.
struct fake_maps {
    int map_count = 4;
    int rune_maps = 1;
    // Counts the calls for a map, including those answered with -1, so tests can see both that no
    // search ran and that a search stopped at its bound.
    int draws = 0;
    std::vector<std::pair<int, coord_def>> placed;

    // The three callbacks keep a pointer to this object, so it must outlive the shoals_maps it
    // hands out. The tests keep it as a local variable for the whole builder call.
    shoals_maps source() {
        return shoals_maps{[this] {
                               ++draws;
                               // With no maps the answer is -1 and the generator is left alone;
                               // otherwise it is an index below map_count.
                               return map_count == 0 ? -1 : random2(map_count);
                           },
                           [this](int map, const std::string& tag) { return tag == "has_rune" && map < rune_maps; },
                           [this](int map, const coord_def& centre) {
                               // Placing always succeeds here, so a veto in these tests cannot
                               // come from a map that failed to fit.
                               placed.emplace_back(map, centre);
                               return true;
                           }};
    }
};

std::string last_message() {
    // An empty history gives an empty string, since total() - 1 would otherwise ask for entry -1.
    return messages.history.total() == 0 ? std::string()
                                         : messages.history.at(messages.history.total() - 1).text;
}

}  // namespace

TEST_F(shoals_layout, an_upper_level_has_one_island_more_than_its_depth_and_three_stair_pairs) {
    for (unsigned seed : {1u, 2u, 3u}) {
        fresh_level();
        seed_rng(seed);
        fake_maps maps;
        shoals_builder(12, shoals_place{3, 5}, maps.source());
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + render_level());
        EXPECT_FALSE(level_veto);
        // Depth 3 gives 3 + 1 = 4 separate pieces of land.
        EXPECT_EQ(count_land_areas(shoals_margin), 4);
        EXPECT_GT(count_features(65), 100) << "shallow rims and shoals";
        EXPECT_EQ(count_features(66) + count_features(61), 0) << "growth markers left";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(count_features(82 + i), 1);
            EXPECT_EQ(count_features(86 + i), 1);
        }
        // An upper level asks for no minivault at all, so the fake is never drawn from.
        EXPECT_EQ(maps.draws, 0);
    }
}

TEST_F(shoals_layout, the_bottom_level_has_three_up_staircases_and_the_rune_on_island_one) {
    seed_rng(4);
    fake_maps maps;
    shoals_builder(14, shoals_place{5, 5}, maps.source());
    SCOPED_TRACE(render_level());
    ASSERT_FALSE(level_veto);
    const coord_def up = find_cell(86);
    // The other two up staircases stand on both sides of the first along x: 87 at x + 1 and 88 at
    // x - 1.
    EXPECT_EQ(current_level.feature_grid[up.x + 1][up.y], 87);
    EXPECT_EQ(current_level.feature_grid[up.x - 1][up.y], 88);
    EXPECT_EQ(count_features(82), 0);
    // Six to eight islands: the rune on island 1, plain maps on the rest.
    ASSERT_GE(maps.placed.size(), 5u);
    // By default only map 0 carries the rune, so the first placement must be map 0 and the later
    // ones maps 1 to 3.
    EXPECT_LT(maps.placed[0].first, maps.rune_maps);
    for (std::size_t i = 1; i < maps.placed.size(); ++i)
        EXPECT_GE(maps.placed[i].first, maps.rune_maps) << i;
    EXPECT_NE(maps.placed[0].second, up);
}

// Without maps the search ends at its bound with a veto and a clear message, never a hang.
TEST_F(shoals_layout, missing_maps_veto_the_bottom_level_with_a_message) {
    struct missing_case {
        const char* name;
        int map_count, rune_maps;
        const char* message;
    };
    // The last case gets past the rune: with two maps, both carrying it, the first draw already
    // fits, but no later draw can give an island a plain map. That is why its message differs.
    const missing_case cases[] = {
        {"no maps at all", 0, 0, "No minivault carrying the rune could be found for the Shoals."},
        {"no rune map", 3, 0, "No minivault carrying the rune could be found for the Shoals."},
        {"only rune maps", 2, 2, "No minivault could be found for an island of the Shoals."},
    };
    headless_console console;
    for (const missing_case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_level();
        seed_rng(4);
        fake_maps maps;
        maps.map_count = c.map_count;
        maps.rune_maps = c.rune_maps;
        shoals_builder(14, shoals_place{5, 5}, maps.source());
        EXPECT_TRUE(level_veto);
        EXPECT_EQ(last_message(), c.message);
        // The one extra draw leaves room for the last case, where one draw finds the rune map
        // before the search for a plain map runs to its bound.
        EXPECT_LE(maps.draws, shoals_map_draw_limit + 1);
    }
    fresh_level();
    seed_rng(4);
    shoals_builder(14, shoals_place{5, 5}, game_shoals_maps());
    EXPECT_TRUE(level_veto) << "an empty registry holds no rune minivault";
}

TEST_F(shoals_layout, islands_get_distinct_centres_and_floor) {
    seed_rng(2);
    coord_def centres[10];
    place_islands(shoals_margin, 3, 10, centres);
    EXPECT_FALSE(level_veto);
    // Three islands were asked for, so only the first three entries of the array are looked at.
    for (int i = 1; i < 3; ++i)
        EXPECT_NE(centres[i], centres[0]);
    EXPECT_GT(count_features(67), 50);
}
