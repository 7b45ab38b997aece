#include "view/sight_memo.h"

#include <gtest/gtest.h>

#include <memory>

#include "../support/sight_windows.h"
#include "core/hex_region.h"
#include "world/cloud.h"
#include "world/terrain_features.h"

namespace {

constexpr dungeon_feature_type rock_wall{1};
constexpr dungeon_feature_type floor_feature{67};

// A floor level with a few walls about the centre, clear of clouds; the memo is asked after
// every change and must give what a fresh trace gives.
class sight_memo_test : public testing::Test {
protected:
    void SetUp() override {
        grid->init(floor_feature);
        current_level.cloud_grid.init(NO_CLOUD);
        current_level.cloud_table.init(cloud_record{});
        for (const hex_vec& v : {hex_vec(2, 0, -2), hex_vec(0, 3, -3), hex_vec(-4, 1, 3)})
            (*grid)(centre + v) = rock_wall;
    }
    void TearDown() override {
        current_level.cloud_grid.init(0);
        current_level.cloud_table.init(cloud_record{});
        reset_los_radius();
    }

    // The memo's window for the centre agrees with a fresh trace.
    void expect_as_traced(const hex_pos& from) {
        sight_window kept;
        sight_window traced;
        memo.calc(kept, *grid, from);
        calc_line_of_sight(traced, *grid, from);
        EXPECT_TRUE(same_window(kept, traced));
    }

    void put_cloud(const hex_pos& p, int index, int type) {
        current_level.cloud_table[index] = cloud_record{p.cell.x, p.cell.y, type, 10, 2};
        current_level.cloud_grid(p) = static_cast<unsigned char>(index);
    }

    std::unique_ptr<feature_grid_type> grid = std::make_unique<feature_grid_type>();
    hex_pos centre{55, 55};
    sight_memo memo;
};

// Every cell the rays may read, walled in turn (and then cleared again), at a centre row of
// each parity and on the rows where the column shift does not alternate, at both radii.
TEST_F(sight_memo_test, a_changed_feature_anywhere_in_reach_is_traced_again) {
    for (const int radius : {8, ray_set_reach}) {
        set_los_radius(radius);
        for (const hex_pos& from : {hex_pos(55, 55), hex_pos(40, 41), hex_pos(60, 54), hex_pos(50, 56)}) {
            expect_as_traced(from);
            for (const hex_vec& v : hex_disc(radius)) {
                const hex_pos p = from + v;
                const dungeon_feature_type was = (*grid)(p);
                (*grid)(p) = was == rock_wall ? floor_feature : rock_wall;
                expect_as_traced(from);
                (*grid)(p) = was;
                expect_as_traced(from);
            }
        }
    }
}

// One smoke hides nothing, a second behind it does: a flame in front of a smoke turning to
// smoke in place (the grid unchanged, only its cloud's kind) must be traced again.
TEST_F(sight_memo_test, clouds_that_start_or_stop_hiding_are_traced_again) {
    const hex_pos near = centre + hex_vec(1, 0, -1);
    const hex_pos behind = centre + hex_vec(2, 0, -2) + hex_vec(0, 1, -1);
    put_cloud(behind, 5, CLOUD_GREY_SMOKE);
    expect_as_traced(centre);
    put_cloud(near, 4, CLOUD_FLAME);
    expect_as_traced(centre);
    sight_window before;
    calc_line_of_sight(before, *grid, centre);
    current_level.cloud_table[4].type = CLOUD_GREY_SMOKE;
    sight_window after;
    calc_line_of_sight(after, *grid, centre);
    ASSERT_FALSE(same_window(before, after));
    expect_as_traced(centre);
    current_level.cloud_grid(near) = NO_CLOUD;
    expect_as_traced(centre);
}

TEST_F(sight_memo_test, a_new_centre_radius_or_grid_is_traced_again) {
    expect_as_traced(centre);
    expect_as_traced(centre + hex_vec(1, 0, -1));
    set_los_radius(3);
    expect_as_traced(centre + hex_vec(1, 0, -1));
    set_los_radius(0);
    expect_as_traced(centre);
    reset_los_radius();
    const auto other = std::make_unique<feature_grid_type>();
    other->init(rock_wall);
    sight_window kept;
    sight_window traced;
    memo.calc(kept, *other, centre);
    calc_line_of_sight(traced, *other, centre);
    EXPECT_TRUE(same_window(kept, traced));
}

}  // namespace
