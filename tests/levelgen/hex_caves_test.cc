/*
 * Builds hexagonal caves from fixed seeds, both as whole levels through build_hex_caves and as
 * single stages on hand-made terrain. The stages work from a cave_params: diggers wear down its
 * hardness and walk down its height, and liquid is held in crowd until it becomes features in
 * current_level. A stage that cannot finish sets the global level_veto. Loops that build several
 * levels refill the grid with rock and reseed each time, so that no build starts from the last
 * one's cells or draws.
 */
#include "levelgen/hex_caves.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"

namespace {

using hex_caves = rock_level;

int liquid_cells() { return count_features(61) + count_features(62) + count_features(65); }

}  // namespace

TEST_F(hex_caves, every_up_staircase_is_dug_through_to_its_down_staircase) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        build_hex_caves(3, true);
        // The map goes into the trace, so a failing seed shows its level; it has to be rendered
        // after the build.
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + render_level());
        ASSERT_FALSE(level_veto);
        // Up stairs 86 to 88 pair with down stairs 82 to 84, each 4 lower. One of each is asserted
        // first, so that find_cell has exactly one cell to find.
        for (int up = 86; up <= 88; ++up) {
            ASSERT_EQ(count_features(up), 1);
            ASSERT_EQ(count_features(up - 4), 1);
            EXPECT_TRUE(cells_connected(find_cell(up), find_cell(up - 4)));
        }
        // An escape hatch completes on plain floor: it has no partner.
        EXPECT_LE(count_features(85), 1);
        EXPECT_LE(count_features(89), 1);
    }
}

TEST_F(hex_caves, a_shell_leaves_one_ray_from_its_source_at_normal_hardness) {
    // Two builds from one seed, with and without a shell: the shell's draw comes after the rest.
    const auto hardness_after_setup = [](int shell_radius, cave_grid& out) {
        // Reseeding in each call gives both builds the same draws, so their hardness can be
        // compared cell by cell.
        seed_rng(9);
        std::vector<cave_source> sources;
        sources.emplace_back(level_centre, 0, dungeon_feature_type{86}, dungeon_feature_type{82});
        cave_params p(sources);
        p.blob_count = 0;
        p.shell_radius = shell_radius;
        setup_cave_hardness(p);
        out = p.hardness;
    };
    auto plain = std::make_unique<cave_grid>();
    auto shelled = std::make_unique<cave_grid>();
    hardness_after_setup(0, *plain);
    hardness_after_setup(3, *shelled);
    int unchanged = 0;
    int ray_cells[4] = {};
    for (const hex_vec& v : hex_disc(3)) {
        const hex_pos c = level_centre + v;
        if ((*shelled)(c) == (*plain)(c)) {
            ++unchanged;
            ++ray_cells[v.length()];
            // The unchanged cells lie on one line out of the source.
            EXPECT_EQ(v, hex_step_toward(v) * v.length()) << v;
        } else {
            EXPECT_EQ((*shelled)(c), (*plain)(c) * 10) << v;
        }
    }
    // The source and one cell at each of the distances 1, 2 and 3 keep their hardness; the other
    // 33 of the disc's 37 cells become ten times as hard.
    EXPECT_EQ(unchanged, 4);
    for (int d = 0; d <= 3; ++d)
        EXPECT_EQ(ray_cells[d], 1) << d;
    // Outside the shell nothing changes.
    EXPECT_EQ((*shelled)(level_centre + hex_dir_east * 4), (*plain)(level_centre + hex_dir_east * 4));
}

TEST_F(hex_caves, liquid_comes_only_below_level_seven_and_lava_only_below_eleven) {
    struct row {
        const char* name;
        int level_number;
        bool no_liquid;
        bool any_water;
        bool any_lava;
    };
    const row rows[] = {
        {"level 7", 7, false, false, false},
        {"level 20 without liquid", 20, true, false, false},
        {"level 10", 10, false, true, false},
        {"level 25", 25, false, true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        int water_levels = 0;
        int lava_levels = 0;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            current_level.feature_grid.init(dungeon_feature_type{1});
            seed_rng(seed);
            build_hex_caves(r.level_number, r.no_liquid);
            ASSERT_FALSE(level_veto);
            // The sum is compared with 0 before it is added, so a level counts once however many
            // cells hold water.
            water_levels += count_features(62) + count_features(65) > 0;
            lava_levels += count_features(61) > 0;
        }
        // A true row needs the liquid in at least one of the twelve levels; a false row needs it
        // in none.
        EXPECT_EQ(water_levels > 0, r.any_water);
        EXPECT_EQ(lava_levels > 0, r.any_lava);
    }
}

TEST_F(hex_caves, poured_liquid_covers_only_floor_and_is_deep_where_it_stood_high) {
    // A bowl of floor falling to a staircase at its middle, and two floor cells far off in the
    // rock that already hold 9 and 10 units (too low to start a pour on).
    std::vector<cave_source> sources;
    seed_rng(5);
    cave_params p(sources);
    for (const hex_vec& v : hex_disc(6)) {
        current_level.feature_grid(level_centre + v) = dungeon_feature_type{67};
        p.height(level_centre + v) = static_cast<std::uint16_t>(10 * v.length());
    }
    // This must follow the loop, which has just made the centre floor.
    current_level.feature_grid(level_centre) = dungeon_feature_type{82};
    const hex_pos nine = level_centre + hex_dir_east * 30;
    const hex_pos ten = level_centre - hex_dir_east * 30;
    for (const hex_pos& c : {nine, ten}) {
        current_level.feature_grid(c) = dungeon_feature_type{67};
        p.height(c) = 0;
    }
    // These sit on either side of the threshold 10 passed below: 9 units become the shallow 65,
    // and 10 units the deep 62.
    p.crowd(nine) = 9;
    p.crowd(ten) = 10;
    pour_hex_liquid(p, 40, dungeon_feature_type{65}, dungeon_feature_type{62}, 10);
    ASSERT_FALSE(level_veto);
    EXPECT_EQ(at(level_centre), 82);
    EXPECT_EQ(at(nine), 65);
    EXPECT_EQ(at(ten), 62);
    // The far cell with 9 units accounts for one 65, so a second one must come from the pour into
    // the bowl.
    EXPECT_GT(count_features(65), 1);
    // A disc of radius 6 has 127 cells; less the staircase and plus the two far cells, 128 must be
    // floor or liquid, so liquid has replaced floor and nothing else.
    EXPECT_EQ(count_features(67) + liquid_cells(), 127 - 1 + 2);
    for (const hex_vec& v : hex_disc(49))
        ASSERT_EQ(p.crowd(level_centre + v), 0);
}

TEST_F(hex_caves, pouring_on_a_level_without_floor_vetoes_the_try) {
    std::vector<cave_source> sources;
    seed_rng(2);
    cave_params p(sources);
    pour_hex_liquid(p, 30, dungeon_feature_type{65}, dungeon_feature_type{62}, 10);
    EXPECT_TRUE(level_veto);
    EXPECT_EQ(liquid_cells(), 0);
}

TEST_F(hex_caves, a_walker_steps_only_toward_clearly_lower_ground) {
    auto height = std::make_unique<cave_grid>();
    auto crowd = std::make_unique<cave_grid>();
    height->init(50);
    crowd->init(0);
    (*height)(level_centre + hex_neighbour_steps[2]) = 48;  // two lower: a candidate
    (*height)(level_centre + hex_neighbour_steps[4]) = 49;  // one lower: not enough
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        cave_digger w{level_centre, hex_zero, false};
        choose_downhill_step(w, 0, 4, *height, *crowd);
        EXPECT_EQ(w.drift, hex_neighbour_steps[2]);
    }
    // Without a candidate and without wandering the drift stays; at the limit it is kept.
    (*height)(level_centre + hex_neighbour_steps[2]) = 50;
    // Neighbour 4 is still one lower than the centre, so this also shows that so small a drop
    // gives no step.
    cave_digger still{level_centre, hex_zero, false};
    choose_downhill_step(still, 0, 4, *height, *crowd);
    EXPECT_EQ(still.drift, hex_zero);
    (*height)(level_centre + hex_neighbour_steps[0]) = 10;
    // A drift of length 4 has reached the limit passed in, so even a neighbour 40 lower does not
    // change it.
    cave_digger full{level_centre, hex_dir_east * 4, false};
    choose_downhill_step(full, 0, 4, *height, *crowd);
    EXPECT_EQ(full.drift, hex_dir_east * 4);
}

TEST_F(hex_caves, a_digger_chips_rock_then_walks_down_and_never_digs_below_zero) {
    // One source at the centre, no wandering, erosion or stopping; the rock east of it is
    // low ground, and beyond it lies floor at height 0.
    struct row {
        const char* name;
        int source_height;
        int dug_height;
        int completes_at;  // cells east of the source
    };
    // From 80 the broken cell gets height 79, one below the digger's, and the cave goes on to the
    // floor at e2, where 82 is placed. From 0 nothing lower can be given: e1 stays at 0 and takes
    // the 82 itself. Heights are set as unsigned 16-bit values, in which 0 - 1 would wrap to
    // 65535.
    const row rows[] = {
        {"from height 80", 80, 79, 2},
        {"from height 0", 0, 0, 1},
    };
    const hex_pos e1 = level_centre + hex_dir_east;
    const hex_pos e2 = level_centre + hex_dir_east * 2;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(1);
        std::vector<cave_source> sources;
        sources.emplace_back(level_centre, 0, dungeon_feature_type{86}, dungeon_feature_type{82});
        sources[0].stop_chance = 0;
        auto p = std::make_unique<cave_params>(sources);
        p->wander = 0;
        p->erosion_chance = 1 << 30;
        p->initial_height = static_cast<std::uint16_t>(r.source_height);
        // With 1000 all round and 3 at e1, the rock gives way at e1 first. The fill has to come
        // before the single cell is set.
        p->hardness.init(1000);
        p->hardness(e1) = 3;
        p->height(e1) = 0;
        p->height(e2) = 0;
        current_level.feature_grid(e2) = dungeon_feature_type{67};
        dig_hex_caves(*p);
        ASSERT_FALSE(level_veto);
        EXPECT_EQ(at(level_centre), 86);
        EXPECT_EQ(at(level_centre + hex_dir_east * r.completes_at), 82);
        EXPECT_EQ(p->height(e1), r.dug_height);
        EXPECT_EQ(p->hardness(e1), 0) << "three blows broke the rock";
        // Both rows give two cells: floor at e1 with stairs at e2, or stairs at e1 with the floor
        // at e2 left as it was.
        EXPECT_EQ(count_features(67) + count_features(82), 2);
        for (const hex_vec& v : hex_disc(3))
            EXPECT_EQ(p->crowd(level_centre + v), 0);
    }
}
