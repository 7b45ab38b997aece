// The cells an explosion reaches, against the spread written as a plain recursion over every
// path of steps, on open ground, behind walls and at the edge of the level.
#include "combat/explosion_spread.h"

#include <gtest/gtest.h>

#include <array>

#include "bolt_level.h"
#include "combat/bolt.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "world/level_state.h"

namespace {

constexpr int feat_metal = 4;
constexpr int feat_wax = 8;
constexpr int feat_permarock = 9;
constexpr int reach = 20;

// Every offset any path of the recursion reaches; wide enough that no path leaves it.
struct reference_marks {
    std::array<std::array<bool, 2 * reach + 1>, 2 * reach + 1> marked{};
    bool at(const hex_vec& o) const { return marked[o.x + reach][o.y + reach]; }
};

// The spread as a plain recursion: every path tried, nothing bounded but the cost.
void recursive_spread(const bolt& beam, const hex_pos& centre, const hex_vec& offset, int cost,
                      const hex_vec& last, int radius, reference_marks& marks) {
    if (radius < last.length() || cost > radius * 10)
        return;
    if (!(offset == hex_zero)) {
        const int feature = current_level.feature_grid((centre + offset).cell);
        if ((feature < 6 || feature == feat_wax) && !bolt_affects_wall(beam, feature))
            return;
    }
    marks.marked[offset.x + reach][offset.y + reach] = true;
    for (const hex_vec& d : hex_ring(1, 0)) {
        if (d == -last)
            continue;
        const int step = d.dot(offset) < 0 ? 17 : 5;
        recursive_spread(beam, centre, offset + d, cost + step, d, radius, marks);
    }
}

bolt bolt_of(int flavour) {
    bolt beam;
    beam.flavour = flavour;
    beam.damage = dice_spec(3, 10);
    return beam;
}

class explosion_spread : public bolt_level {
protected:
    hex_pos centre() const { return player_pos(); }

    // Rock, stone, metal, wax and doors strewn round the centre, about a third of the cells.
    void strew_walls(unsigned seed) {
        seed_rng(seed);
        constexpr int kinds[] = {feat_rock, feat_stone, feat_metal, feat_wax, feat_door, feat_permarock};
        for (const hex_vec& v : hex_disc(10))
            if (!(v == hex_zero) && random2(3) == 0)
                set_feature(centre() + v, kinds[random2(6)]);
    }

    void expect_same_as_recursion(const bolt& beam, int radius) {
        reference_marks marks;
        recursive_spread(beam, centre(), hex_zero, 0, hex_zero, radius, marks);
        const explosion_area area = spread_explosion(beam, centre(), radius);
        for (const hex_vec& v : hex_disc(reach)) {
            const bool expected = marks.at(v);
            ASSERT_EQ(area.contains(v), expected) << "offset " << v;
        }
    }
};

TEST_F(explosion_spread, marks_the_cells_the_recursion_marks_for_radii_one_to_four) {
    const struct {
        const char* name;
        int flavour;
    } bolts[] = {{"fire melts through wax", flav_fire}, {"cold stops at wax", flav_cold},
                 {"digging passes every wall", flav_digging}};
    for (unsigned layout = 0; layout < 8; ++layout) {
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
        if (layout > 0)
            strew_walls(layout);
        for (const auto& b : bolts)
            for (int radius = 1; radius <= 4; ++radius) {
                SCOPED_TRACE(testing::Message() << "layout " << layout << ", " << b.name << ", radius " << radius);
                expect_same_as_recursion(bolt_of(b.flavour), radius);
            }
    }
}

TEST_F(explosion_spread, open_ground_marks_the_whole_disc_and_nothing_past_nine) {
    const struct {
        int radius;
        int farthest;  // budget / 5 outward steps, but never past 9
    } rows[] = {{0, 0}, {1, 2}, {2, 4}, {4, 8}, {5, 9}, {9, 9}, {12, 9}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.radius);
        const explosion_area area = spread_explosion(bolt_of(flav_fire), centre(), row.radius);
        for (const hex_vec& v : hex_disc(explosion_max_radius))
            EXPECT_EQ(area.contains(v), v.length() <= row.farthest) << v;
        EXPECT_FALSE(area.contains(hex_dir_east * 10));
    }
}

TEST_F(explosion_spread, a_ring_of_rock_open_to_the_west_keeps_the_east_out_of_reach) {
    for (const hex_vec& v : hex_ring(1, 0))
        if (!(v == -hex_dir_east))
            set_feature(centre() + v, feat_rock);
    const explosion_area area = spread_explosion(bolt_of(flav_fire), centre(), 2);
    EXPECT_TRUE(area.contains(-hex_dir_east));
    EXPECT_TRUE(area.contains(-hex_dir_east * 2));
    EXPECT_FALSE(area.contains(hex_dir_east));
    EXPECT_FALSE(area.contains(hex_dir_east * 2)) << "going round costs more than 20";
    expect_same_as_recursion(bolt_of(flav_fire), 2);
}

TEST_F(explosion_spread, stops_at_the_edge_of_the_level_beside_a_corner) {
    // Two cells from the arrays' corner: most of the disc lies outside the level.
    const hex_pos corner(coord_def(3, 3));
    const explosion_area area = spread_explosion(bolt_of(flav_fire), corner, explosion_max_radius);
    int inside = 0;
    for (const hex_vec& v : hex_disc(explosion_max_radius)) {
        if (!area.contains(v))
            continue;
        EXPECT_TRUE(in_bounds(corner + v)) << v;
        ++inside;
    }
    EXPECT_TRUE(area.contains(hex_zero));
    EXPECT_GT(inside, 20);
    EXPECT_LT(inside, 271);
}

}  // namespace
