// The Abyss's terrain: the first chaos, areas over wiped cells, features placed near a cell and the colours.
#include "levelgen/abyss_terrain.h"

#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"

namespace {

// Runs the Abyss's terrain generators on the shared current_level and checks the grid they leave.
// The fixture gives every cell feature 1 and empties the monster grid, the item grid and the item
// records. Each test then fills the feature grid with a value that tells untouched cells from
// written ones, and seeds the random generator before generating so that a failure repeats.
class abyss_terrain : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{1});
        current_level.monster_grid.init(NO_MONSTER);
        current_level.item_grid.init(NO_ITEM);
        for (item_record& item : current_level.items)
            item.reset();
    }
    static int at(int x, int y) { return current_level.feature_grid[x][y]; }
};

}  // namespace

TEST_F(abyss_terrain, the_chaos_keeps_off_the_outer_five_cells) {
    seed_rng(1);
    current_level.feature_grid.init(dungeon_feature_type{9});
    generate_abyss();
    SCOPED_TRACE(render_level());
    int floor = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            // 5 to 106 is 102 cells a side, hence the 102 * 102 = 10404 in the share below. Cells
            // outside must still hold the 9 they were filled with, so they add nothing to the
            // floor count.
            const bool inner = x >= 5 && x <= 106 && y >= 5 && y <= 106;
            if (!inner) {
                ASSERT_EQ(at(x, y), 9) << coord_def(x, y);
            }
            floor += at(x, y) == 67;
        }
    EXPECT_EQ(at(45, 35), 67);
    // Three cells in four are floor.
    EXPECT_NEAR(floor / (102.0 * 102.0), 0.75, 0.03);
}

TEST_F(abyss_terrain, a_new_area_fills_only_wiped_cells_bar_gates_and_altars) {
    for (unsigned seed : {2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        current_level.feature_grid.init(dungeon_feature_type{1});
        // Feature 0 marks a wiped cell. Cell (10, 10) sums to 20 and is wiped; (10, 11) sums to
        // 21, a multiple of 3, and keeps its 1.
        for (int x = 10; x <= 60; ++x)
            for (int y = 10; y <= 60; ++y)
                if ((x + y) % 3 != 0)
                    current_level.feature_grid[x][y] = dungeon_feature_type{0};
        // 20 + 20 = 40 is no multiple of 3, so this cell is wiped, and what was remembered there
        // must go too.
        current_level.map_memory[20][20].object = 7;
        seed_rng(seed);
        abyss_generate_area(10, 10, 60, 60);
        EXPECT_EQ(current_level.map_memory[20][20].object, 0);
        EXPECT_EQ(count_features(0), 0);
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y) {
                const int f = at(x, y);
                const bool kept = (x + y) % 3 == 0 || x < 10 || x > 60 || y < 10 || y > 60;
                if (kept && f != 1) {
                    const bool inside = x >= 10 && x <= 60 && y >= 10 && y <= 60;
                    EXPECT_TRUE(inside && (f == 97 || (f >= 180 && f <= 193))) << coord_def(x, y) << " " << f;
                }
            }
    }
}

TEST_F(abyss_terrain, a_feature_goes_near_the_centre_on_the_wanted_feature_only) {
    current_level.feature_grid.init(dungeon_feature_type{67});
    seed_rng(5);
    // 36 cells besides the centre meet the distance bound below, enough for 30 placements on
    // separate cells.
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(place_feature_near(coord_def(45, 35), 3, 67, 192, 50));
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (at(x, y) == 192) {
                // The bound is 3 * 3 + 1: an offset of (3, 1) gives 10 and passes, (3, 2) gives 13
                // and fails.
                const int dx = x - 45, dy = y - 35;
                EXPECT_LE(dx * dx + dy * dy, 10);
            }
    EXPECT_EQ(at(45, 35), 67) << "never the centre";
    current_level.feature_grid.init(dungeon_feature_type{1});
    EXPECT_FALSE(place_feature_near(coord_def(45, 35), 8, 67, 192, 50));
    EXPECT_EQ(count_features(192), 0);
}

TEST_F(abyss_terrain, new_colours_differ_from_the_old_and_avoid_grey_and_white) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seed_rng(seed);
        // Old rock colours run through 0 to 13, including the forbidden 7.
        current_level.rock_colour = static_cast<unsigned char>(seed % 14);
        current_level.floor_colour = 4;
        const unsigned char rock = current_level.rock_colour;
        set_abyss_colours();
        EXPECT_NE(current_level.rock_colour, rock);
        EXPECT_NE(current_level.floor_colour, 4);
        for (int c : {int{current_level.rock_colour}, int{current_level.floor_colour}}) {
            EXPECT_NE(c, 7);
            EXPECT_NE(c, 15);
        }
    }
}
