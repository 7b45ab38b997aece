/*
 * Checks the precomputed set of hex rays, the sight window calculated on a level, the search for a
 * ray between two cells, and how a ray steps and bounces. The rays lie one after another in the
 * flat table ray_cells, ray_lengths tells where one ends, and rays_through lists the visits by
 * cell. Searches run after precompute_rays has filled these tables, on a floor grid to which a
 * test adds walls. Several tests compare a fast lookup with the same result worked out step by
 * step. Clouds, radius and view window are shared state, which the fixture resets around a test.
 */
#include "view/line_of_sight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "world/terrain_features.h"
#include "view/ray_set.h"
#include "world/sight.h"

namespace {

constexpr dungeon_feature_type rock_wall{1};
constexpr dungeon_feature_type floor_feature{67};

// A heap grid, so that a read outside it is caught by the address sanitizer.
std::unique_ptr<feature_grid_type> open_level() {
    // Comes back filled with floor, so a test writes just the walls it needs. The caller owns the
    // grid, which is freed when the test ends.
    auto grid = std::make_unique<feature_grid_type>();
    grid->init(floor_feature);
    return grid;
}

// Puts back the clouds, the sight window and the radius that a test touched.
class line_of_sight : public testing::Test {
protected:
    void SetUp() override {
        // A cell of cloud_grid holds an index into cloud_table, and 0 is an index like the others,
        // so a cell without a cloud needs NO_CLOUD.
        current_level.cloud_grid.init(NO_CLOUD);
        current_level.cloud_table.init(cloud_record{});
    }
    void TearDown() override {
        current_level.cloud_grid.init(0);
        current_level.cloud_table.init(cloud_record{});
        current_level.view_objects.init(0);
        reset_los_radius();
    }

    // Record and grid have to agree: the record stores the cell, the grid stores the record's
    // index. The index goes into an unsigned char, so it has to fit there and differ from
    // NO_CLOUD. Two clouds need two indices, as a repeated one overwrites the earlier record.
    void put_smoke(const hex_pos& p, int index) {
        current_level.cloud_table[index] = cloud_record{p.cell.x, p.cell.y, CLOUD_GREY_SMOKE, 10, 2};
        current_level.cloud_grid(p) = static_cast<unsigned char>(index);
    }

    // The window is centred on [9][9], so an index is the offset from the centre plus 9: three
    // columns left and two rows down is w[6][11]. A cell outside the window counts as unseen, so a
    // caller may ask about it without a read past the array.
    bool seen(const sight_window& w, const hex_pos& centre, const hex_pos& p) const {
        const coord_def d = p.cell - centre.cell + coord_def(9, 9);
        if (d.x < 0 || d.x >= view_window_size || d.y < 0 || d.y >= view_window_size)
            return false;
        return w[d.x][d.y] != 0;
    }
};

TEST_F(line_of_sight, the_ray_set_has_its_size_and_shape) {
    EXPECT_EQ(sextant_ray_directions().size(), 102u);
    precompute_rays();
    ASSERT_EQ(precomputed_rays.size(), 289u);
    ASSERT_EQ(ray_lengths.size(), 289u);
    int longest = 0;
    std::size_t total = 0;
    for (const int length : ray_lengths) {
        longest = std::max(longest, length);
        total += static_cast<std::size_t>(length);
    }
    EXPECT_EQ(longest, 18);
    // The lengths add up to the size of ray_cells, which leaves no room for gaps between the rays.
    // A ray's start is therefore the sum of the lengths before it.
    EXPECT_EQ(total, ray_cells.size());
    EXPECT_EQ(los_block_masks.size(), static_cast<std::size_t>(los_mask_count));
    // One entry covers 32 nodes and a part-filled last one still counts: 33 nodes give (33 + 31) /
    // 32 = 2.
    EXPECT_EQ(los_dead.size(), (los_nodes.size() + 31) / 32);
    // Every cell lies within reach and inside the mask window, so each one can block.
    for (const hex_vec& c : ray_cells) {
        EXPECT_GE(c.length(), 1);
        EXPECT_LE(c.length(), ray_set_reach);
        EXPECT_GE(los_mask_index(c.x, c.y), 0) << c;
    }
    for (const hex_ray& r : precomputed_rays)
        EXPECT_EQ(r.pos, level_centre);
}

TEST_F(line_of_sight, the_cell_index_lists_every_visit_a_scan_of_the_rays_finds) {
    std::size_t scanned = 0;
    int start = 0;
    // start has to grow by the length of the ray just done, so the addition stands before ++r. The
    // other way round it would add the next ray's length and read past the end after the last ray.
    for (std::size_t r = 0; r < ray_lengths.size(); start += ray_lengths[r], ++r)
        for (int l = 0; l < ray_lengths[r]; ++l) {
            const hex_vec& cell = ray_cells[start + l];
            const std::vector<ray_cell_ref>& visits = rays_through(cell);
            // Looks for this exact visit: ray r meets the cell as its l-th, counted from 0.
            const bool listed = std::any_of(visits.begin(), visits.end(), [&](const ray_cell_ref& v) {
                return v.ray == static_cast<int>(r) && v.index == l;
            });
            ASSERT_TRUE(listed) << "ray " << r << " cell " << l;
            ++scanned;
        }
    // The scan above shows that no visit is missing from the index. Equal totals then show that
    // the index holds nothing besides.
    std::size_t indexed = 0;
    for (const std::vector<ray_cell_ref>& visits : ray_cell_index) {
        indexed += visits.size();
        // Strictly rising ray numbers mean that a ray is listed once at most for a cell. The order
        // matters too: scanned_shortest_ray settles ties by it.
        for (std::size_t i = 1; i < visits.size(); ++i)
            EXPECT_LT(visits[i - 1].ray, visits[i].ray);
    }
    EXPECT_EQ(indexed, scanned);
    // A cell far outside the index gives an empty list, not a read past its end.
    EXPECT_TRUE(rays_through(hex_vec(40, -20, -20)).empty());
}

// The turned rays are kept in a table; each must be its ray turned, started where asked.
TEST_F(line_of_sight, a_kept_turned_ray_is_its_ray_turned) {
    precompute_rays();
    const hex_pos start(40, 62);
    for (int sextant = 0; sextant < 6; ++sextant)
        for (std::size_t r = 0; r < precomputed_rays.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "sextant " << sextant << " ray " << r);
            // The expected ray is turned by hand. Direction and offset both turn, while scale
            // stays as it is, since a turn does not change the length of the direction.
            hex_ray expected = precomputed_rays[r];
            hex_rotate(expected.direction, sextant);
            hex_rotate(expected.offset, sextant);
            const hex_ray ray = turned_ray(static_cast<int>(r), sextant, start);
            EXPECT_EQ(ray.direction, expected.direction);
            EXPECT_EQ(ray.offset, expected.offset);
            EXPECT_EQ(ray.scale, expected.scale);
            EXPECT_EQ(ray.pos, start);
        }
}

// Compares cell apart from pos, so that the result does not rest on what the comparison of two
// hex_pos takes into account.
void expect_same_ray(const hex_ray& ray, const hex_ray& expected) {
    EXPECT_EQ(ray.direction, expected.direction);
    EXPECT_EQ(ray.offset, expected.offset);
    EXPECT_EQ(ray.scale, expected.scale);
    EXPECT_EQ(ray.pos, expected.pos);
    EXPECT_EQ(ray.pos.cell, expected.pos.cell);
}

// The first steps were taken from the centre when the set was built; from starts on rows of
// either parity they must land where a step from there lands.
TEST_F(line_of_sight, a_kept_first_cell_ray_is_its_turned_ray_advanced) {
    precompute_rays();
    for (const hex_pos& start : {hex_pos(40, 62), hex_pos(41, 63), hex_pos(1, 1)})
        for (int sextant = 0; sextant < 6; ++sextant)
            for (std::size_t r = 0; r < precomputed_rays.size(); ++r) {
                SCOPED_TRACE(testing::Message() << start.cell << " sextant " << sextant << " ray " << r);
                hex_ray expected = turned_ray(static_cast<int>(r), sextant, start);
                expected.advance();
                expect_same_ray(turned_ray_on_first_cell(static_cast<int>(r), sextant, start), expected);
            }
}

// The search on the first cell against the search followed by one advance: found rays, the
// direct fallback, a target behind walls without it, and the source itself.
TEST_F(line_of_sight, a_search_on_the_first_cell_is_the_search_advanced_once) {
    auto grid = open_level();
    precompute_rays();
    const hex_pos source(41, 63);
    for (const hex_vec& v : {hex_vec(2, 1), hex_vec(-1, 3), hex_vec(3, -4), hex_vec(-2, -2), hex_vec(0, 2)})
        (*grid)(source + v) = rock_wall;
    // The third component of hex_vec(12, 12) is -24, so targets lie up to 24 steps away. The
    // longest ray has 18 cells, so the farthest targets can be answered by the fallback alone.
    for (int x = -12; x <= 12; ++x)
        for (int y = -12; y <= 12; ++y)
            for (const bool fallback : {false, true})
                for (const bool shortest : {false, true})
                    for (const bool ignore_solid : {false, true}) {
                        const hex_pos target = source + hex_vec(x, y);
                        SCOPED_TRACE(testing::Message() << hex_vec(x, y) << " fallback " << fallback << " shortest "
                                                        << shortest << " ignore_solid " << ignore_solid);
                        hex_ray expected;
                        // Both rays start with the same mark, so when nothing is found the
                        // comparison below still tells whether the two searches left their ray in
                        // the same state.
                        expected.scale = 77;
                        hex_ray ray = expected;
                        const bool found =
                            find_hex_ray(*grid, source, target, fallback, expected, shortest, ignore_solid);
                        if (found)
                            expected.advance();
                        EXPECT_EQ(find_hex_ray_on_first_cell(*grid, source, target, fallback, ray, shortest,
                                                             ignore_solid),
                                  found);
                        expect_same_ray(ray, expected);
                    }
}

TEST_F(line_of_sight, an_open_level_is_seen_out_to_the_radius) {
    const auto grid = open_level();
    sight_window w;
    const hex_pos centre = level_centre;
    for (const int radius : {8, 6}) {
        SCOPED_TRACE(radius);
        set_los_radius(radius);
        calc_line_of_sight(w, *grid, centre);
        // The loops cover a square, but hex_vec(9, 9) is 18 steps away, so cells farther than 9
        // are passed over. Ring 9 stays in: it lies beyond both radii and has to be dark. With
        // radius 6, rings 7 and 8 have to be dark too.
        for (int x = -9; x <= 9; ++x)
            for (int y = -9; y <= 9; ++y) {
                const hex_vec v(x, y);
                if (v.length() > 9)
                    continue;
                EXPECT_EQ(seen(w, centre, centre + v), v.length() <= radius) << v;
            }
    }
}

TEST_F(line_of_sight, walls_hide_what_lies_behind_them_but_are_seen) {
    auto grid = open_level();
    const hex_pos centre = level_centre;
    (*grid)(centre + hex_dir_east) = rock_wall;
    sight_window w;
    calc_line_of_sight(w, *grid, centre);
    EXPECT_TRUE(seen(w, centre, centre + hex_dir_east));
    // Starts at 2 because the wall, one step away, is itself seen. The opposite direction stays
    // visible out to 8, so the wall throws its shadow to one side only.
    for (int d = 2; d <= 8; ++d)
        EXPECT_FALSE(seen(w, centre, centre + hex_dir_east * d)) << d;
    EXPECT_TRUE(seen(w, centre, centre - hex_dir_east * 8));

    // Standing inside rock: the own cell only.
    grid->init(rock_wall);
    calc_line_of_sight(w, *grid, centre);
    EXPECT_EQ(w[9][9], 1u);
    EXPECT_FALSE(seen(w, centre, centre + hex_dir_east * 2));
}

TEST_F(line_of_sight, one_ring_of_smoke_hides_nothing_and_two_hide_the_rest) {
    const auto grid = open_level();
    const hex_pos centre = level_centre;
    int index = 0;
    // Walks the two rings. k picks a corner r steps out, and s goes along the side toward the next
    // corner, which is the direction two turns further on. s stops short of r, so that the next
    // corner is not laid twice. Ring 1 takes the indices 0 to 5 and ring 2 takes 6 to 17.
    for (int r = 1; r <= 2; ++r)
        for (int k = 0; k < 6; ++k)
            for (int s = 0; s < r; ++s)
                put_smoke(centre + hex_dir_east.rotated(k) * r + hex_dir_east.rotated(k + 2) * s, index++);
    sight_window w;
    // Smoke adds up along a line: the first smoky cell lets sight pass and the second is the last
    // cell seen. Distance 2 is therefore visible and distance 3 is not.
    calc_line_of_sight(w, *grid, centre);
    EXPECT_TRUE(seen(w, centre, centre + hex_dir_east * 2));  // smoke is itself seen
    EXPECT_TRUE(seen(w, centre, centre + hex_dir_northwest * 2));
    EXPECT_FALSE(seen(w, centre, centre + hex_dir_east * 3));
    EXPECT_FALSE(seen(w, centre, centre + hex_dir_east * 2 + hex_dir_northwest * 3));

    // Thin mist does not block; steam does like smoke.
    for (int i = 0; i < index; ++i)
        current_level.cloud_table[i].type = i < 6 ? 8 : 11;
    // The window shows the clouds as they were at the last calculation, so the changed types need
    // a new one. With mist in the inner ring, a line outward meets one dense ring and goes on past
    // it.
    calc_line_of_sight(w, *grid, centre);
    EXPECT_TRUE(seen(w, centre, centre + hex_dir_east * 5));
}

TEST_F(line_of_sight, rays_near_the_rim_stay_inside_the_arrays) {
    auto grid = open_level();
    sight_window w;
    // Valid indices run from 0 to 111 both ways, so around each corner a large part of the window
    // hangs outside the grid.
    for (const coord_def corner : {coord_def(0, 0), coord_def(111, 111), coord_def(0, 111), coord_def(111, 0)}) {
        SCOPED_TRACE(corner);
        const hex_pos centre(corner);
        calc_line_of_sight(w, *grid, centre);
        EXPECT_NE(w[9][9], 0u);
        precompute_rays();
        hex_ray ray;
        // Rays toward and along the rim read no cell outside the grid.
        for (int x = -9; x <= 9; ++x)
            for (int y = -9; y <= 9; ++y)
                find_hex_ray(*grid, centre, centre + hex_vec(x, y), false, ray, true, false);
        // A ray that points east from a corner: at x = 111 the cell ahead is off the grid, and
        // bounce has to cope with that.
        ray.pos = centre;
        ray.direction = hex_dir_east;
        ray.scale = hex_ray_scale(ray.direction);
        ray.bounce(*grid);
    }
}

TEST_F(line_of_sight, found_rays_reach_their_targets_past_no_solid_cell) {
    auto grid = open_level();
    precompute_rays();
    const hex_pos source = level_centre;
    // A few pillars to steer around.
    for (const hex_vec& v : {hex_vec(2, 1), hex_vec(-1, 3), hex_vec(3, -4), hex_vec(-2, -2)})
        (*grid)(source + v) = rock_wall;
    for (int x = -9; x <= 9; ++x)
        for (int y = -9; y <= 9; ++y) {
            const hex_vec v(x, y);
            if (v.length() == 0 || v.length() > 9)
                continue;
            for (const bool shortest : {false, true}) {
                SCOPED_TRACE(testing::Message() << v << " shortest " << shortest);
                hex_ray ray;
                // The pillars may leave a target without a ray. That is no failure here, since
                // this test is about the rays that are found.
                if (!find_hex_ray(*grid, source, source + v, false, ray, shortest, false))
                    continue;
                int steps = 0;
                // The cap of 30 ends the walk if a ray misses its target, and the comparison after
                // the loop then fails. The loop stops on the target before looking at it, so a
                // pillar can be a target too.
                while (!(ray.pos == source + v) && steps < 30) {
                    EXPECT_FALSE(feature_is_solid((*grid)(ray.pos)) && !(ray.pos == source)) << steps;
                    ray.advance();
                    ++steps;
                }
                EXPECT_EQ(ray.pos, source + v);
                // A target one or two steps away has to be reached in just that many steps. From
                // distance 3 on the test asks for arrival only, not for a step count.
                if (shortest && v.length() < 3) {
                    EXPECT_EQ(steps, v.length());
                }
            }
        }
}

// The shortest ray by a scan of every visit of the three sextants, each in the index's order:
// the first that reaches with the least index wins.
bool scanned_shortest_ray(const feature_grid_type& grid, const hex_pos& source, const hex_pos& target,
                          hex_ray& found) {
    const hex_vec v = target - source;
    const int s = hex_sextant_of(v);
    // Larger than any visit index, as the longest ray has 18 cells. If the value is still there at
    // the end, no ray reached the target.
    int best = 30000;
    // Rays of the neighbouring sextants can meet the target as well, so three sextants are
    // scanned. Adding 6 before the remainder keeps the number from being negative: s = 0 gives -1,
    // 0 and 1, which become 5, 0 and 1.
    for (int i = s - 1; i <= s + 1; ++i) {
        const int sextant = (i + 6) % 6;
        // The index knows the rays unturned, so the target is turned back for the lookup and the
        // ray is then turned forward by the same amount.
        for (const ray_cell_ref& visit : rays_through(v.rotated(-sextant))) {
            // With >= the first of several equally short rays is kept. The winner thus depends on
            // the scan order, and find_hex_ray has to pick the same one.
            if (visit.index >= best)
                continue;
            hex_ray ray = precomputed_rays[visit.ray];
            hex_rotate(ray.direction, sextant);
            hex_rotate(ray.offset, sextant);
            ray.pos = source;
            const hex_ray start = ray;
            bool clear = true;
            // A visit of index n is reached after n + 1 steps. This loop takes the first n and
            // asks each cell to be open. The last step comes after it and lands on the target,
            // which may be solid. With index 0 the loop does nothing.
            for (int step = 0; step < visit.index && clear; ++step) {
                ray.advance();
                // The bounds test comes first, so a ray that has left the level is not used to
                // read the grid.
                clear = inside_array_margin(ray.pos, 0) && !feature_is_solid(grid(ray.pos));
            }
            ray.advance();
            if (!clear || !(ray.pos == target))
                continue;
            best = visit.index;
            // The caller gets the ray as it stood on the source, not the one moved by the trial
            // steps. Without a hit, found stays untouched.
            found = start;
        }
    }
    return best < 30000;
}

TEST_F(line_of_sight, the_shortest_ray_is_the_first_of_the_least_length_a_full_scan_finds) {
    auto grid = open_level();
    precompute_rays();
    const hex_pos source = level_centre;
    for (const hex_vec& v : {hex_vec(2, 1), hex_vec(-1, 3), hex_vec(3, -4), hex_vec(-2, -2), hex_vec(1, -1),
                             hex_vec(4, 0), hex_vec(0, 5), hex_vec(-5, 2), hex_vec(-3, -3), hex_vec(6, -2)})
        (*grid)(source + v) = rock_wall;
    // Counts the targets compared. Distances 1 to 9 hold 3 * 9 * 10 = 270 cells, so the bound of
    // 200 at the end fails if too few rays were found for the comparison to mean much.
    int compared = 0;
    for (int x = -9; x <= 9; ++x)
        for (int y = -9; y <= 9; ++y) {
            const hex_vec v(x, y);
            if (v.length() == 0 || v.length() > 9)
                continue;
            SCOPED_TRACE(testing::Message() << v);
            hex_ray expected;
            hex_ray ray;
            const bool scanned = scanned_shortest_ray(*grid, source, source + v, expected);
            ASSERT_EQ(find_hex_ray(*grid, source, source + v, false, ray, true, false), scanned);
            if (!scanned)
                continue;
            EXPECT_EQ(ray.direction, expected.direction);
            EXPECT_EQ(ray.offset, expected.offset);
            EXPECT_EQ(ray.scale, expected.scale);
            EXPECT_EQ(ray.pos, expected.pos);
            ++compared;
        }
    // Most cells are reached past the pillars.
    EXPECT_GT(compared, 200);
}

// The search for the shortest ray stops at the least index a cell's distance allows, which
// holds only while no ray meets a cell before it.
TEST_F(line_of_sight, no_ray_meets_a_cell_before_its_distance_allows) {
    precompute_rays();
    int visits = 0;
    for (int x = -ray_cell_index_reach; x <= ray_cell_index_reach; ++x)
        for (int y = -ray_cell_index_reach; y <= ray_cell_index_reach; ++y) {
            const hex_vec v(x, y);
            for (const ray_cell_ref& visit : rays_through(v)) {
                SCOPED_TRACE(testing::Message() << v << " ray " << visit.ray);
                // Index 0 is the cell after the first step, and a step moves one cell at most. A
                // cell at distance 4 can thus have index 3 at the lowest.
                EXPECT_GE(visit.index, v.length() - 1);
                ++visits;
            }
        }
    // With an empty index the loops above would pass without checking anything, which this bound
    // rules out.
    EXPECT_GT(visits, 1000);
}

TEST_F(line_of_sight, without_a_ray_the_fallback_is_the_direct_line) {
    auto grid = open_level();
    precompute_rays();
    const hex_pos source = level_centre;
    hex_ray ray;
    // A mark that shows whether a failed search writes to the ray.
    ray.scale = 77;

    // Walled in: no ray reaches distance 3.
    for (int k = 0; k < 6; ++k)
        (*grid)(source + hex_dir_east.rotated(k)) = rock_wall;
    EXPECT_FALSE(find_hex_ray(*grid, source, source + hex_dir_east * 3, false, ray, false, false));
    EXPECT_EQ(ray.scale, 77);
    // The target itself may be solid, and ignore_solid looks through walls.
    EXPECT_TRUE(find_hex_ray(*grid, source, source + hex_dir_east, false, ray, false, false));
    EXPECT_TRUE(find_hex_ray(*grid, source, source + hex_dir_east * 3, false, ray, false, true));

    // To itself: a ray that never moves.
    ASSERT_TRUE(find_hex_ray(*grid, source, source, true, ray, false, false));
    EXPECT_EQ(ray.direction, hex_zero);
    ray.advance();
    EXPECT_EQ(ray.pos, source);

    // Distance 12: the difference over the gcd of its components, a positive divisor.
    const hex_vec far(-12, 6, 6);
    // The six walls around the source still stand and ignore_solid is off, yet the call succeeds:
    // the fallback does not ask whether its line is clear.
    ASSERT_TRUE(find_hex_ray(*grid, source, source + far, true, ray, false, false));
    // The gcd of 12, 6 and 6 is 6, which leaves (-2, 1, 1); a divisor of -6 would turn the ray
    // round. The squares of that direction add up to 4 + 1 + 1 = 6, and the scale is three times
    // that, 18.
    EXPECT_EQ(ray.direction, hex_vec(-2, 1, 1));
    EXPECT_EQ(ray.scale, 6 * 3);
    EXPECT_EQ(ray.offset, hex_zero);
    EXPECT_EQ(ray.pos, source);
    EXPECT_FALSE(find_hex_ray(*grid, source, source + far, false, ray, false, false));
}

TEST_F(line_of_sight, a_point_on_a_border_stays_and_rays_advance_and_retreat) {
    hex_ray ray;
    ray.pos = level_centre;
    ray.direction = hex_dir_east;
    ray.scale = hex_ray_scale(hex_dir_east);
    ray.offset = hex_dir_east * (ray.scale / 2);  // dot with east is exactly the scale
    // With a zero direction the step adds nothing, so the point stays exactly on the border. It
    // has to count as part of the cell it is in, or pos would jump to the neighbour.
    hex_ray copy = ray;
    copy.direction = hex_zero;
    copy.advance();
    EXPECT_EQ(copy.pos, level_centre);
    EXPECT_EQ(copy.offset, ray.offset);

    // From the middle of a cell, one advance toward a neighbour is one cell. Retreat undoes it, so
    // the way back passes the same cells.
    ray.offset = hex_zero;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(ray.advance());
        EXPECT_EQ(ray.pos, level_centre + hex_dir_east * i);
    }
    for (int i = 4; i >= 0; --i) {
        EXPECT_TRUE(ray.retreat());
        EXPECT_EQ(ray.pos, level_centre + hex_dir_east * i);
    }
}

TEST_F(line_of_sight, a_pillar_turns_a_ray_back_and_a_wall_reflects_it) {
    auto grid = open_level();
    const hex_pos a = level_centre;
    const hex_pos b = a + hex_dir_east;
    struct bounce_case {
        const char* what;
        std::vector<hex_vec> solid;  // besides b
        hex_vec after;
    };
    const hex_vec se = -hex_dir_northwest;
    // Taking east as 0 degrees, north-west is 120 and south-west 240. A wall at angle w sends a
    // ray of angle r off at 2w - r: the wall along 120 turns east into 240, south-west, and the
    // wall along 60 turns it into 120, north-west. A lone pillar has no such line and sends the
    // ray straight back.
    const bounce_case cases[] = {
        {"pillar", {}, -hex_dir_east},
        {"wall along north-west to south-east", {hex_dir_northwest, se}, hex_dir_southwest},
        {"wall along south-west to north-east", {hex_dir_southwest, -hex_dir_southwest}, hex_dir_northwest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the walls of the case before, which would otherwise change the shape around b.
        grid->init(floor_feature);
        (*grid)(b) = rock_wall;
        for (const hex_vec& v : c.solid)
            (*grid)(b + v) = rock_wall;
        hex_ray ray;
        ray.pos = a;
        ray.direction = hex_dir_east;
        ray.scale = hex_ray_scale(hex_dir_east);
        ray.bounce(*grid);
        // A bounce changes the direction only: the ray stays in front of the wall, in the middle
        // of its cell.
        EXPECT_EQ(ray.pos, a);
        EXPECT_EQ(ray.offset, hex_zero);
        EXPECT_EQ(ray.direction, c.after);
    }
}

TEST_F(line_of_sight, monsters_near_their_foes) {
    current_level.view_objects.init(0);
    const hex_pos player(coord_def(50, 50));
    monsters m;
    m.type = 1;
    m.x = 55;
    m.y = 52;
    EXPECT_FALSE(monster_near_foe(m, FOE_PLAYER, player));
    // The monster stands 5 columns and 2 rows from the player, so its entry in the window is
    // [14][11]. Nearness to the player is read from there.
    current_level.view_objects[5 + 9][2 + 9] = 67;
    EXPECT_TRUE(monster_near_foe(m, FOE_PLAYER, player));
    EXPECT_FALSE(monster_near_foe(m, NO_MONSTER, player));
    EXPECT_FALSE(monster_near_foe(m, 250, player));

    monsters& other = current_level.mons[7];
    other.type = 3;
    other.x = 55;
    other.y = 62;  // ten rows apart
    EXPECT_FALSE(monster_near_foe(m, 7, player));
    // For a monster as foe the distance counts instead: eight rows apart is near and ten is not.
    other.y = 60;
    EXPECT_TRUE(monster_near_foe(m, 7, player));
    // A slot of type -1 holds no monster, so its position, still eight rows away, no longer
    // counts.
    other.type = -1;
    EXPECT_FALSE(monster_near_foe(m, 7, player));
    // TearDown does not touch the monster list, so the slot is cleared here.
    other = monsters{};
}

}  // namespace
