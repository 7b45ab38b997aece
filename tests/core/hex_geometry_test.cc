/*
 * Checks the hexagon arithmetic behind the level map: cells of a 112 by 112 storage square, cube
 * vectors whose three parts sum to zero, and positions that carry both. Results are compared with
 * tables, with a longer way of reaching the same answer, or with rules such as a round trip giving
 * back its start. Some functions draw a random number to break a tie. Those tests reseed the
 * generator before the call and look at the next raw output after it, which shows how many draws
 * were used.
 */
#include "core/hex_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "core/random.h"

namespace {

// The three opposite directions are derived by negation, so they can't drift from the engine's
// own.
const hex_vec hex_dir_northeast = -hex_dir_southwest;
const hex_vec hex_dir_southeast = -hex_dir_northwest;
const hex_vec hex_dir_west = -hex_dir_east;

struct conversion_case {
    coord_def cell;
    hex_vec cube;
};

// The rows fit cube y = 55 - cell y and cube x = cell x - 55 - (cube y) / 2, with the division
// rounding towards zero. For cell (-3, -7) cube y is 62 and cube x is -58 - 31 = -89, which leaves
// 27 for z. Rounding towards zero is why three rows in the middle share one shift.
const conversion_case conversion_cases[] = {
    {{55, 55}, {0, 0, 0}},
    {{0, 55}, {-55, 0, 55}},
    {{27, 0}, {-55, 55, 0}},
    {{83, 110}, {55, -55, 0}},
    // Rows 54 to 56 share the centre row's shift; 53 and 57 move by one.
    {{55, 54}, {0, 1, -1}},
    {{55, 56}, {0, -1, 1}},
    {{55, 53}, {-1, 2, -1}},
    {{55, 57}, {1, -2, 1}},
    // Cells off the arrays convert as exactly.
    {{-3, -7}, {-89, 62, 27}},
};

TEST(hex_geometry, storage_and_cube_agree) {
    for (const auto& c : conversion_cases) {
        SCOPED_TRACE(testing::Message() << c.cell);
        EXPECT_EQ(hex_pos(c.cell).cube, c.cube);
        EXPECT_EQ(hex_pos(c.cell.x, c.cell.y).cube, c.cube);
        EXPECT_EQ(c.cell.to_hex_pos().cube, c.cube);
        // The way back has to give the same cell through the constructor, to_coord and the
        // coord_def conversion alike.
        const hex_pos from_cube(c.cube.x, c.cube.y, c.cube.z);
        EXPECT_EQ(from_cube.cell, c.cell);
        EXPECT_EQ(from_cube.to_coord(), c.cell);
        EXPECT_EQ(coord_def(from_cube), c.cell);
    }
    EXPECT_EQ(level_centre.cell, coord_def(55, 55));
    EXPECT_EQ(level_centre.cube, hex_zero);
    EXPECT_EQ(hex_pos(level_centre.cell), level_centre);
}

TEST(hex_geometry, every_storage_cell_round_trips) {
    for (int x = 0; x < 112; ++x) {
        for (int y = 0; y < 112; ++y) {
            const hex_pos p(x, y);
            // The zero sum is what lets two parts of a cube determine the third. ASSERT stops at
            // the first bad cell instead of reporting thousands.
            ASSERT_EQ(p.cube.x + p.cube.y + p.cube.z, 0) << x << "," << y;
            ASSERT_EQ(hex_pos(p.cube.x, p.cube.y, p.cube.z).cell, coord_def(x, y));
            ASSERT_EQ(p.to_coord(), coord_def(x, y));
        }
    }
}

// Every row parity on both sides of the centre row, the rim and cells off the arrays, by unit
// steps, the corners of the storage square and longer vectors.
TEST(hex_geometry, cell_plus_agrees_with_the_cube) {
    const hex_vec vectors[] = {hex_zero, hex_dir_east, hex_dir_northeast, hex_dir_northwest, hex_dir_west,
                               hex_dir_southwest, hex_dir_southeast, {1, 1, -2}, {-1, -1, 2}, {3, -7, 4},
                               {-5, 2, 3}, {0, 9, -9}};
    // Columns can be taken three at a time because a row's shift doesn't depend on the column;
    // rows can't, since the shift changes from row to row.
    for (int x = -2; x < 114; x += 3) {
        for (int y = -3; y < 115; ++y) {
            for (const hex_vec& v : vectors) {
                const coord_def c(x, y);
                // The direct way on storage cells must give what converting, adding and converting
                // back gives, for cells off the arrays too.
                ASSERT_EQ(hex_cell_plus(c, v), (hex_pos(c) + v).cell) << c << " + " << v;
            }
        }
    }
}

TEST(hex_geometry, map_hexagon_sizes) {
    int whole = 0, clear_of_rim = 0, off_array_edge = 0;
    for (int x = 0; x < 112; ++x) {
        for (int y = 0; y < 112; ++y) {
            const hex_pos p(x, y);
            if (in_map_hexagon(p, 0, 0)) {
                ++whole;
                // The hexagon leaves column 111 and row 111 of the square empty.
                EXPECT_TRUE(x < 111 && y < 111) << x << "," << y;
            }
            clear_of_rim += in_map_hexagon(p, 6, 0);
            off_array_edge += in_map_hexagon(p, 0, 1);
        }
    }
    // A hexagon reaching r steps from its centre has 3 * r * (r + 1) + 1 cells; with r = 55 that
    // is 3 * 55 * 56 + 1 = 9241.
    EXPECT_EQ(whole, 9241);
    // A rim of 6 takes the reach down from 55 to 49 steps.
    EXPECT_EQ(clear_of_rim, 3 * 49 * 50 + 1);
    // Column 0 holds 2 hexagon cells (rows 54 and 55) and row 0 holds 56.
    EXPECT_EQ(off_array_edge, 9241 - 2 - 56);
    // This cell lies exactly 55 steps from the centre, on the rim and on the array's edge, so
    // either kind of margin shuts it out. Its neighbour (0, 56) has the cube (-55, -1, 56) and is
    // one step too far.
    EXPECT_TRUE(in_map_hexagon(hex_pos(0, 55), 0, 0));
    EXPECT_FALSE(in_map_hexagon(hex_pos(0, 55), 0, 1));
    EXPECT_FALSE(in_map_hexagon(hex_pos(0, 55), 1, 0));
    EXPECT_FALSE(in_map_hexagon(hex_pos(0, 56), 0, 0));
}

struct bounds_case {
    coord_def cell;
    bool bounds;
    bool interior;
};

// Bounds run from 2 to 109 and the interior from 1 to 110 in both coordinates, so a cell can be
// interior and still out of bounds, as (110, 110) is.
const bounds_case bounds_cases[] = {
    {{2, 2}, true, true},      {{1, 50}, false, true},   {{50, 1}, false, true},
    {{109, 109}, true, true},  {{110, 50}, false, true}, {{0, 1}, false, false},
    {{111, 3}, false, false},  {{3, 111}, false, false}, {{110, 110}, false, true},
    {{-1, 50}, false, false},  {{112, 50}, false, false},
};

TEST(hex_geometry, bounds_tests_on_every_overload) {
    for (const auto& c : bounds_cases) {
        SCOPED_TRACE(testing::Message() << c.cell);
        const hex_pos p(c.cell);
        EXPECT_EQ(in_bounds(c.cell.x, c.cell.y), c.bounds);
        EXPECT_EQ(in_bounds(c.cell), c.bounds);
        EXPECT_EQ(in_bounds(p), c.bounds);
        EXPECT_EQ(in_array_interior(c.cell.x, c.cell.y), c.interior);
        EXPECT_EQ(in_array_interior(c.cell), c.interior);
        EXPECT_EQ(in_array_interior(p), c.interior);
        // The two named tests are margins of 2 and 1.
        EXPECT_EQ(inside_array_margin(p, 2), c.bounds);
        EXPECT_EQ(inside_array_margin(c.cell.x, c.cell.y, 1), c.interior);
    }
    // A margin m accepts m to 111 - m, both included: with 10 the last row is 101. A margin of 0
    // accepts the whole square.
    EXPECT_TRUE(inside_array_margin(10, 101, 10));
    EXPECT_FALSE(inside_array_margin(10, 102, 10));
    EXPECT_TRUE(inside_array_margin(0, 111, 0));
}

struct rotation_case {
    hex_vec v;
    int n;
    hex_vec expected;
};

// A positive count turns from east towards north-east, and one turn takes (x, y, z) to (-y, -z,
// -x), so (3, -1, -2) becomes (1, 2, -3). Counts wrap at six in both directions: 13 acts as 1 and
// -8 as 4.
const rotation_case rotation_cases[] = {
    {hex_dir_east, 1, hex_dir_northeast},
    {hex_dir_east, 2, hex_dir_northwest},
    {hex_dir_east, 3, hex_dir_west},
    {hex_dir_east, 4, hex_dir_southwest},
    {hex_dir_east, 5, hex_dir_southeast},
    {hex_dir_east, -1, hex_dir_southeast},
    {hex_dir_east, 0, hex_dir_east},
    {hex_dir_east, 6, hex_dir_east},
    {hex_dir_east, -6, hex_dir_east},
    {hex_dir_east, 13, hex_dir_northeast},
    {hex_dir_east, -8, hex_dir_southwest},
    {{3, -1, -2}, 1, {1, 2, -3}},
    {{3, -1, -2}, 2, {-2, 3, -1}},
    {{3, -1, -2}, 3, {-3, 1, 2}},
    {{3, -1, -2}, 4, {-1, -2, 3}},
    {{3, -1, -2}, 5, {2, -3, 1}},
};

TEST(hex_geometry, rotation_by_sixths) {
    for (const auto& c : rotation_cases) {
        SCOPED_TRACE(testing::Message() << c.v << " by " << c.n);
        hex_vec v = c.v;
        // The turn in place and the one that returns a copy must agree, and turning keeps the
        // length.
        hex_rotate(v, c.n);
        EXPECT_EQ(v, c.expected);
        EXPECT_EQ(c.v.rotated(c.n), c.expected);
        EXPECT_EQ(c.v.rotated(c.n).length(), c.v.length());
    }
    // A count of -7 to -1 plus six crosses zero, where a plain remainder would give a negative
    // index.
    for (int n = -7; n <= 7; ++n)
        EXPECT_EQ(hex_vec(4, 1, -5).rotated(n), hex_vec(4, 1, -5).rotated(n + 6)) << n;
}

TEST(hex_geometry, sextants_of_directions_and_wedges) {
    // East is the open lower edge of sextant 0, so it belongs to sextant 5 before it. The zero
    // vector has no direction and is given 0.
    EXPECT_EQ(hex_sextant_of(hex_dir_east), 5);
    EXPECT_EQ(hex_sextant_of(hex_dir_northeast), 0);
    EXPECT_EQ(hex_sextant_of(hex_dir_northwest), 1);
    EXPECT_EQ(hex_sextant_of(hex_dir_west), 2);
    EXPECT_EQ(hex_sextant_of(hex_dir_southwest), 3);
    EXPECT_EQ(hex_sextant_of(hex_dir_southeast), 4);
    EXPECT_EQ(hex_sextant_of(hex_zero), 0);
    // Sextant k holds everything strictly after east turned by k up to east turned by k + 1.
    for (int k = 0; k < 6; ++k) {
        const hex_vec lo = hex_dir_east.rotated(k);
        const hex_vec hi = hex_dir_east.rotated(k + 1);
        // Five parts of one edge and one of the other stay inside the wedge but close to its
        // border, where a wrong comparison would show first.
        EXPECT_EQ(hex_sextant_of(lo * 5 + hi), k) << k;
        EXPECT_EQ(hex_sextant_of(lo + hi * 5), k) << k;
        EXPECT_EQ(hex_sextant_of(hi * 3), k) << k;
        // The lower edge belongs to the sextant before; adding 5 instead of subtracting 1 keeps
        // the remainder from going negative at k = 0.
        EXPECT_EQ(hex_sextant_of(lo * 3), (k + 5) % 6) << k;
    }
}

// The raw outputs of the generator after seeding with seed and skipping skip of them.
std::uint32_t draw_after(unsigned seed, int skip) {
    // Reseeds the shared generator, so a test must take its own next output before calling this.
    seed_rng(seed);
    for (int i = 0; i < skip; ++i)
        random_int();
    return random_int();
}

TEST(hex_geometry, step_toward_draws_only_on_a_tie) {
    seed_rng(7);
    EXPECT_EQ(hex_step_toward(hex_vec(5, 1, -6)), hex_dir_east);
    EXPECT_EQ(hex_step_toward(hex_zero), hex_zero);
    EXPECT_EQ(hex_step_toward(hex_vec(1, 5, -6)), hex_dir_northeast);
    const std::uint32_t after_plain = random_int();
    // The next output is still the first one for this seed, so none of the three calls drew a
    // number.
    EXPECT_EQ(after_plain, draw_after(7, 0));

    seed_rng(7);
    // (3, 3, -6) lies midway between east and north-east, and the tie costs exactly one draw.
    hex_step_toward(hex_vec(3, 3, -6));
    const std::uint32_t after_tie = random_int();
    EXPECT_EQ(after_tie, draw_after(7, 1));

    bool seen_east = false, seen_northeast = false;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        seed_rng(seed);
        // The same seed is set again before the call, so both sides see the same coin. Heads means
        // north-east.
        const hex_vec expected = coinflip() ? hex_dir_northeast : hex_dir_east;
        seed_rng(seed);
        const hex_vec step = hex_step_toward(hex_vec(3, 3, -6));
        EXPECT_EQ(step, expected) << seed;
        seen_east |= step == hex_dir_east;
        seen_northeast |= step == hex_dir_northeast;
    }
    // If one direction never came up in the sixteen seeds, half of the tie rule would go
    // unchecked.
    EXPECT_TRUE(seen_east && seen_northeast);
}

TEST(hex_geometry, step_toward_always_closes_in) {
    seed_rng(11);
    for (int x = -6; x <= 6; ++x) {
        for (int y = -6; y <= 6; ++y) {
            const hex_vec v(x, y);
            if (v == hex_zero)
                continue;
            const hex_vec step = hex_step_toward(v);
            EXPECT_EQ(step.length(), 1) << v;
            // Each step shortens the vector by exactly one, so following the steps arrives in
            // length() moves.
            EXPECT_EQ((v - step).length(), v.length() - 1) << v;
        }
    }
    for (int k = 0; k < 6; ++k) {
        // Turning the vector must turn its step as well, which carries the check from one sextant
        // to all six.
        EXPECT_EQ(hex_step_toward(hex_vec(5, 1, -6).rotated(k)), hex_dir_east.rotated(k)) << k;
        EXPECT_EQ(hex_step_toward(hex_dir_east.rotated(k) * 4), hex_dir_east.rotated(k)) << k;
    }
}

// The step worked out the long way: v turned into sextant 0, the nearer of north-east and east
// (a coin on a tie), turned back.
hex_vec step_in_sextant_zero(const hex_vec& v) {
    // East itself shows the path: it is in sextant 5, turning by -5 makes it north-east, the step
    // chosen is north-east, and turning that by 5 gives east again.
    const int k = hex_sextant_of(v);
    const hex_vec w = v.rotated(-k);
    hex_vec step = hex_dir_east;
    // The coin is tossed last, after a tie is established; tossing it earlier would use draws that
    // the engine's function doesn't.
    if (w.y > w.x || (w.y == w.x && coinflip()))
        step = hex_dir_northeast;
    return step.rotated(k);
}

TEST(hex_geometry, step_toward_is_the_step_of_the_turned_vector_with_the_same_draws) {
    for (int x = -8; x <= 8; ++x)
        for (int y = -8; y <= 8; ++y) {
            const hex_vec v(x, y);
            if (v == hex_zero)
                continue;
            // With 17 values of y, 17 * x + y differs for each vector, so each gets its own seed.
            // Sums below zero wrap to large unsigned values, which does no harm.
            seed_rng(static_cast<unsigned>(100 + 17 * x + y));
            const hex_vec expected = step_in_sextant_zero(v);
            const std::uint32_t next_expected = random_int();
            seed_rng(static_cast<unsigned>(100 + 17 * x + y));
            EXPECT_EQ(hex_step_toward(v), expected) << v;
            // An equal next output proves that both ways used the same number of draws, not just
            // that they chose the same step.
            EXPECT_EQ(random_int(), next_expected) << v;
        }
}

TEST(hex_geometry, straight_lines_lie_on_the_axes) {
    seed_rng(3);
    EXPECT_TRUE(hex_is_straight(hex_zero));
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(hex_is_straight(hex_dir_east.rotated(k))) << k;
        EXPECT_TRUE(hex_is_straight(hex_dir_east.rotated(k) * 7)) << k;
        EXPECT_FALSE(hex_is_straight(hex_vec(5, 1, -6).rotated(k))) << k;
    }
    // Seeding again makes the count below independent of the calls above.
    seed_rng(3);
    EXPECT_FALSE(hex_is_straight(hex_vec(3, 3, -6)));
    const std::uint32_t after_tie = random_int();
    // Even this yes-or-no question draws a number on a tie, so calling it can change later random
    // results.
    EXPECT_EQ(after_tie, draw_after(3, 1));
}

TEST(hex_geometry, distances_between_cells) {
    const hex_pos c = level_centre;
    const hex_pos one = c + hex_dir_northwest;
    const hex_pos two = c + hex_dir_southwest * 2;
    const hex_pos skew = c + hex_vec(1, 1, -2);
    EXPECT_EQ(hex_distance_sq(c.cell.x, c.cell.y, one.cell.x, one.cell.y), 1);
    EXPECT_EQ(hex_distance_sq(c.cell.x, c.cell.y, two.cell.x, two.cell.y), 4);
    // The squared distance is the straight-line one, not the square of the step count: (1, 1, -2)
    // gives (1 + 1 + 4) / 2 = 3 although it is 2 steps long.
    EXPECT_EQ(hex_distance_sq(c.cell.x, c.cell.y, skew.cell.x, skew.cell.y), 3);
    EXPECT_EQ(hex_distance(c.cell.x, c.cell.y, skew.cell.x, skew.cell.y), 2);
    // Opposite corners of the hexagon: the cubes differ by (110, -55, -55), so they are 110 steps
    // apart.
    EXPECT_EQ(hex_distance(coord_def(0, 55), coord_def(83, 110)), 110);
    EXPECT_EQ(hex_distance(27, 0, 83, 110), 110);
    EXPECT_EQ(c.distance(two), 2);
}

TEST(hex_geometry, storage_square_neighbours) {
    // In every row, two of the eight storage neighbours are two hexagonal steps away.
    for (int y = 1; y < 111; ++y) {
        // One column is enough, since the shift depends on the row. Rows 1 to 110 keep the
        // neighbours inside the storage square.
        const int x = 40;
        int far = 0;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                // Adjacency is judged on the storage square: all eight neighbours count, and so
                // does the cell itself. It is no test for a single hexagon step.
                EXPECT_TRUE(cells_adjacent(x, y, x + dx, y + dy));
                const int d = hex_distance(x, y, x + dx, y + dy);
                far += d == 2;
                EXPECT_EQ(d == 0, dx == 0 && dy == 0);
            }
        }
        EXPECT_EQ(far, 2) << "row " << y;
    }
    EXPECT_FALSE(cells_adjacent(40, 40, 42, 40));
    EXPECT_FALSE(cells_adjacent(40, 40, 41, 38));
}

TEST(hex_geometry, coord_arithmetic) {
    coord_def c(7, -3);
    c -= 2;
    EXPECT_EQ(c, coord_def(5, -5));
    // Division rounds towards zero, so -3 / 2 is -1 and not -2.
    EXPECT_EQ(coord_def(-3, 7) / 2, coord_def(-1, 3));
    EXPECT_EQ(-coord_def(4, -9), coord_def(-4, 9));
    EXPECT_EQ(coord_def(1, 2) + coord_def(3, 4) - coord_def(1, 1), coord_def(3, 5));
    EXPECT_EQ(coord_def(9, 9) - 4, coord_def(5, 5));
    // The order compares x first and y on equal x. A cell must not be less than itself, or
    // std::set couldn't use it.
    EXPECT_TRUE(coord_def(1, 9) < coord_def(2, 0));
    EXPECT_TRUE(coord_def(1, 2) < coord_def(1, 3));
    EXPECT_FALSE(coord_def(1, 3) < coord_def(1, 3));
    EXPECT_NE(coord_def(1, 3), coord_def(3, 1));
    EXPECT_EQ(coord_def(-3, 4).squared_length(), 25);
    EXPECT_EQ(coord_def(-7, 4).chebyshev_length(), 7);
    const std::set<coord_def> ordered{{2, 0}, {1, 5}, {1, 2}};
    EXPECT_EQ(*ordered.begin(), coord_def(1, 2));
}

TEST(hex_geometry, vector_arithmetic_and_reflections) {
    const hex_vec v(1, 2, -3);
    EXPECT_EQ(v * 3, hex_vec(3, 6, -9));
    EXPECT_EQ(hex_vec(-5, 7, -2) / 2, hex_vec(-2, 3, -1));
    EXPECT_EQ(-v, hex_vec(-1, -2, 3));
    // With two arguments z is worked out as -x - y.
    EXPECT_EQ(hex_vec(2, -1), hex_vec(2, -1, -1));
    EXPECT_EQ(v.dot(hex_vec(1, 1, -2)), 9);
    EXPECT_EQ(v.length(), 3);
    // Half the sum of the squares: (1 + 4 + 9) / 2 = 7. For a vector along an axis this equals the
    // length squared, as the next line shows with 3 and 9.
    EXPECT_EQ(v.squared_length(), 7);
    EXPECT_EQ(hex_vec(3, 0, -3).squared_length(), 9);

    hex_vec w = v;
    w.negate();
    EXPECT_EQ(w, -v);
    w = v;
    w.swap_yz();
    EXPECT_EQ(w, hex_vec(1, -3, 2));
    w = v;
    w.swap_xz();
    EXPECT_EQ(w, hex_vec(-3, 2, 1));
    w = v;
    w.swap_xy();
    EXPECT_EQ(w, hex_vec(2, 1, -3));
    w = v;
    // A reflection swaps the two named parts and then negates all three: (1, 2, -3) becomes (-3,
    // 2, 1) and then (3, -2, -1).
    w.reflect_xz();
    EXPECT_EQ(w, hex_vec(3, -2, -1));
    w = v;
    w.reflect_xy();
    EXPECT_EQ(w, hex_vec(-2, -1, 3));

    // The storage offset of a vector is its cell seen from the centre.
    for (int x = -9; x <= 9; ++x) {
        for (int y = -9; y <= 9; ++y) {
            const hex_vec d(x, y);
            // This holds from the centre row. From another row the same vector can move the cell
            // by a different amount, because the row shifts differ, so an offset can't simply be
            // added to any cell.
            EXPECT_EQ(d.to_offset(), (level_centre + d).cell - level_centre.cell) << d;
        }
    }
}

TEST(hex_geometry, positions_keep_cell_in_step) {
    hex_pos p(20, 31);
    p += hex_vec(3, -2, -1);
    // Rebuilding the position from its cube alone shows whether += moved the cell along with it.
    EXPECT_EQ(p.cell, hex_pos(p.cube.x, p.cube.y, p.cube.z).cell);
    p -= hex_vec(3, -2, -1);
    EXPECT_EQ(p.cell, coord_def(20, 31));
    const hex_pos q = p + hex_dir_east * 4;
    EXPECT_EQ(q - p, hex_dir_east * 4);
    EXPECT_EQ(q - hex_dir_east * 4, p);
    EXPECT_EQ(p.distance(q), 4);

    // Equality looks at the cube alone.
    hex_pos stale = p;
    // Writing the cell by hand leaves the cube as it was, and the comparison doesn't notice that
    // the two disagree.
    stale.cell = coord_def(0, 0);
    EXPECT_EQ(stale, p);
    EXPECT_NE(q, p);
}

}  // namespace
