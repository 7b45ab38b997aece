/*
 * Checks hex discs, hex rings and hex_region, whose cells are addressed by local (a, b)
 * coordinates and mapped to the level by to_global. The helpers turn iterator walks into vectors,
 * and build the expected cells separately from contains_local by brute force, flood fill and
 * neighbour tests. The tests then compare the two, first on fixed shapes with known cells, then on
 * a table of odd or empty regions, and last on thousands of random ones. Walks are cut off at
 * walk_limit, so an iterator that never reaches its end fails a check instead of hanging the run.
 */
#include "core/hex_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <vector>

namespace {

// A walk longer than this has lost its way.
constexpr int walk_limit = 10000;

// Keeps the iterator's order and any repeats, so callers can check sequence as well as content. A
// negative radius is expected to give an empty vector.
std::vector<hex_vec> disc_offsets(int r) {
    std::vector<hex_vec> out;
    const hex_disc d(r);
    for (auto it = d.begin(); it != d.end() && out.size() < walk_limit; ++it)
        out.push_back(*it);
    return out;
}

// Takes the finished ring, not a radius, so that the tests can choose its starting corner.
std::vector<hex_vec> ring_offsets(const hex_ring& ring) {
    std::vector<hex_vec> out;
    for (auto it = ring.begin(); it != ring.end() && out.size() < walk_limit; ++it)
        out.push_back(*it);
    return out;
}

// Returns local coordinates in walk order. A result of walk_limit cells means the walk was cut
// off, which is why callers check the length before they rely on the content.
std::vector<coord_def> cell_walk(const hex_region& r) {
    std::vector<coord_def> out;
    for (auto it = r.begin(); it != r.end() && out.size() < walk_limit; ++it)
        out.push_back(*it);
    return out;
}

// One stop of a rim walk. The cell is in local coordinates but the direction is in level
// coordinates, so the two can't be added without converting the cell first.
struct rim_step {
    coord_def local;
    hex_vec direction;
};

// The direction is read together with the cell, before the iterator moves on, because it belongs
// to the current stop: from the second stop on it is the step that led there.
std::vector<rim_step> perimeter_walk(const hex_region& r) {
    std::vector<rim_step> out;
    for (auto it = r.perimeter_begin(); it != r.perimeter_end() && out.size() < walk_limit; ++it)
        out.push_back({*it, it.direction()});
    return out;
}

// Drops order and repeats, so a rim walk that passes a cell twice still compares equal to the set
// from rim_of.
std::set<coord_def> visited_cells(const std::vector<rim_step>& walk) {
    std::set<coord_def> out;
    for (const rim_step& s : walk)
        out.insert(s.local);
    return out;
}

// The steps between neighbouring local cells: four for a rectangle, six for a hexagonal shape.
std::vector<coord_def> neighbour_steps(const hex_region& r) {
    if (r.is_rectangle())
        return {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return {hex_axial_steps.begin(), hex_axial_steps.end()};
}

// The members reachable from start through neighbouring members.
std::set<coord_def> connected_to(const hex_region& r, const coord_def& start) {
    // Depth-first flood fill. The start is taken as a member without a test, so callers pass the
    // first cell of a non-empty rim walk. A cell is pushed only when the insert into seen
    // succeeds, so none is expanded twice and the loop ends for a finite region.
    std::set<coord_def> seen{start};
    std::vector<coord_def> open{start};
    while (!open.empty()) {
        const coord_def l = open.back();
        open.pop_back();
        for (const coord_def& s : neighbour_steps(r))
            if (r.contains_local(l + s) && seen.insert(l + s).second)
                open.push_back(l + s);
    }
    return seen;
}

// The cells of the set with a neighbour outside the region; a rectangle's rim walk steps
// orthogonally, so on a z-cut edge it also passes the cells that touch the outside only
// at a corner.
std::set<coord_def> rim_of(const hex_region& r, const std::set<coord_def>& cells) {
    // For a rectangle this grows from four steps to eight. The neighbours are tested against the
    // whole region and not against the given cells, so a member of another part of the region
    // doesn't count as outside.
    std::vector<coord_def> around = neighbour_steps(r);
    if (r.is_rectangle())
        around.insert(around.end(), {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}});
    std::set<coord_def> rim;
    for (const coord_def& l : cells)
        for (const coord_def& s : around)
            if (!r.contains_local(l + s))
                rim.insert(l);
    return rim;
}

// The members of a region by brute force over a box round its size.
std::vector<coord_def> members_of(const hex_region& r) {
    // The loops run from 3 below zero to 2 past the last index: a size of 4 tries -3 to 6.
    // Clamping a negative size to 0 keeps the box from vanishing, so a malformed region that
    // wrongly claims cells near its origin is noticed. With a in the outer loop the result is in
    // (a, b) order, the order expected of the cell walk.
    std::vector<coord_def> members;
    for (int a = -3; a < std::max(r.size.x, 0) + 3; ++a)
        for (int b = -3; b < std::max(r.size.y, 0) + 3; ++b)
            if (r.contains_local({a, b}))
                members.push_back({a, b});
    return members;
}

// Level cells as a set, for comparing regions whose local frames differ, such as a shrunk hexagon
// and one built with the smaller radius.
std::set<coord_def> global_cells(const hex_region& r) {
    std::set<coord_def> out;
    for (const coord_def& local : cell_walk(r))
        out.insert(r.to_global(local).cell);
    return out;
}

// Expected cells of a hexagon, built from disc offsets without using hex_region, so the two sides
// of a comparison don't share the region code.
std::set<coord_def> cells_within(const hex_pos& centre, int r) {
    std::set<coord_def> out;
    for (const hex_vec& v : hex_disc(r))
        out.insert((centre + v).cell);
    return out;
}

TEST(hex_region, disc_orders) {
    EXPECT_EQ(disc_offsets(0), std::vector<hex_vec>{hex_zero});
    // Sorted by x, then y. The third coordinate needs no place in the order, since it is minus the
    // sum of the other two.
    const std::vector<hex_vec> one{{-1, 0, 1}, {-1, 1, 0}, {0, -1, 1}, {0, 0, 0},
                                   {0, 1, -1}, {1, -1, 0}, {1, 0, -1}};
    EXPECT_EQ(disc_offsets(1), one);
    for (int r = 0; r <= 8; ++r) {
        const auto offsets = disc_offsets(r);
        // The centre plus rings of 6, 12, 18 and so on: radius 2 gives 1 + 6 + 12 = 19, and 3 * 2
        // * 3 + 1 is the same.
        EXPECT_EQ(offsets.size(), static_cast<std::size_t>(3 * r * (r + 1) + 1)) << r;
        EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end(),
                                   [](const hex_vec& p, const hex_vec& q) {
                                       return p.x < q.x || (p.x == q.x && p.y < q.y);
                                   }))
            << r;
        EXPECT_TRUE(std::all_of(offsets.begin(), offsets.end(),
                                [r](const hex_vec& v) { return v.length() <= r; }))
            << r;
    }
    // A negative radius is an empty disc, while radius 0 still holds the centre.
    EXPECT_TRUE(disc_offsets(-1).empty());
    EXPECT_TRUE(disc_offsets(-4).empty());
}

TEST(hex_region, ring_orders) {
    // Start 0 is the east corner, and the ring goes on clockwise from there.
    const std::vector<hex_vec> one{hex_dir_east,     -hex_dir_northwest, hex_dir_southwest,
                                   -hex_dir_east,    hex_dir_northwest,  -hex_dir_southwest};
    EXPECT_EQ(ring_offsets(hex_ring(1, 0)), one);

    const auto two = ring_offsets(hex_ring(2, 0));
    ASSERT_EQ(two.size(), 12u);
    // Corners are r steps apart: here indices 0 and 2 are corners, index 1 lies between them, and
    // index 3 is already on the next side.
    EXPECT_EQ(two[0], hex_vec(2, 0, -2));
    EXPECT_EQ(two[1], hex_vec(2, -1, -1));
    EXPECT_EQ(two[2], hex_vec(2, -2, 0));
    EXPECT_EQ(two[3], hex_vec(1, -2, 1));

    EXPECT_EQ(ring_offsets(hex_ring(0, 0)), std::vector<hex_vec>{hex_zero});
    EXPECT_TRUE(ring_offsets(hex_ring(-2, 0)).empty());

    for (int r = 1; r <= 7; ++r) {
        // Start -1 names the same corner as 5, so the range also covers a negative turn.
        for (int start = -1; start < 6; ++start) {
            const auto offsets = ring_offsets(hex_ring(r, start));
            SCOPED_TRACE(testing::Message() << "radius " << r << " start " << start);
            ASSERT_EQ(offsets.size(), static_cast<std::size_t>(6 * r));
            EXPECT_EQ(offsets.front(), (hex_dir_east * r).rotated(start));
            std::set<std::vector<int>> seen;
            // The first offset is compared with the last one, so the loop also shows that the ring
            // closes on itself.
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                EXPECT_EQ(offsets[i].length(), r);
                seen.insert({offsets[i].x, offsets[i].y});
                // Each offset follows the one before, clockwise.
                const hex_vec& prev = offsets[i == 0 ? offsets.size() - 1 : i - 1];
                EXPECT_EQ((offsets[i] - prev).length(), 1);
            }
            EXPECT_EQ(seen.size(), offsets.size());
        }
    }
}

TEST(hex_region, ring_start_from_a_direction) {
    // One sixth clockwise of the direction's sextant: north-east (sextant 0) starts south-east.
    EXPECT_EQ(hex_ring(2, -hex_dir_southwest).start, -1);
    // Start -1 turns the east corner (2, 0, -2) one sixth clockwise, which gives (2, -2, 0).
    EXPECT_EQ(*hex_ring(2, -hex_dir_southwest).begin(), hex_vec(2, -2, 0));
    // East counts as sextant 5, so the start is 4, and east turned four sixths counter-clockwise
    // is south-west.
    EXPECT_EQ(hex_ring(1, hex_dir_east).start, 4);
    EXPECT_EQ(*hex_ring(1, hex_dir_east).begin(), hex_dir_southwest);
    EXPECT_EQ(hex_ring(3, hex_dir_northwest).start, 0);
}

// The cell walk must give every member once, in (a, b) order, for any region.
struct region_case {
    // Printed by SCOPED_TRACE when a check inside a loop over the table fails.
    const char* name;
    hex_region region;
};

// The centre of the hexagons, but local cell (0, 0) of the triangles and parallelograms.
const hex_pos some_cell(30, 41);

// Shared by the cell walk test and the rim test, so a new row is put through both. In the direct
// constructor calls the numbers after the origin are size x, size y, orientation, zmin and zmax,
// and orientation -1 makes a rectangle.
const region_case region_cases[] = {
    {"hexagon 0", hex_region::hexagon(some_cell, 0)},
    {"hexagon 3", hex_region::hexagon(some_cell, 3)},
    {"hexagon 5 shrunk", hex_region::hexagon(some_cell, 5).shrunk(2)},
    {"hexagon 2 grown", hex_region::hexagon(some_cell, 2).shrunk(-1)},
    {"triangle", hex_region::triangle(some_cell, 4, 3)},
    {"parallelogram", hex_region(some_cell, 4, 3, 2)},
    {"clipped parallelogram", hex_region(some_cell, 6, 4, 1, -7, -2)},
    {"rectangle", hex_region::rectangle(10, 20, 12, 21)},
    {"grown rectangle", hex_region::rectangle(10, 20, 12, 21).shrunk(-1)},
    {"line", hex_region(some_cell, 5, 1, 0)},
    // Malformed or empty: each must end, yielding members only.
    {"default", hex_region()},
    {"over-shrunk rectangle", hex_region::rectangle(10, 20, 12, 21).shrunk(2)},
    {"flat rectangle", hex_region(4, 4, 5, 0, -1)},
    {"negative hexagon", hex_region::hexagon(some_cell, -2)},
    {"zmax without zmin", hex_region(some_cell, 2, 5, 0, 0, -3)},
    {"rectangle with z bounds", hex_region(10, 10, 3, 3, -1, -3, -2)},
    {"rectangle on one diagonal", hex_region(10, 10, 3, 3, -1, -2, -2)},
    {"crossed z bounds", hex_region(some_cell, 5, 5, 0, -1, -4)},
    {"over-shrunk hexagon", hex_region::hexagon(some_cell, 2).shrunk(3)},
};

TEST(hex_region, cell_walk_gives_each_member_once_in_order) {
    for (const auto& c : region_cases) {
        SCOPED_TRACE(c.name);
        const hex_region& r = c.region;
        const auto members = members_of(r);
        const auto walk = cell_walk(r);
        // Comes first and is fatal, so a walk that was cut off is reported as such and not as a
        // mismatch of thousands of cells.
        ASSERT_LT(walk.size(), static_cast<std::size_t>(walk_limit));
        // Comparing vectors checks membership, order and the absence of repeats in one go. For the
        // empty rows both sides must be empty.
        EXPECT_EQ(walk, members);
    }
}

TEST(hex_region, hexagon_holds_the_cells_within_its_radius) {
    for (int radius = 0; radius <= 6; ++radius) {
        SCOPED_TRACE(radius);
        const hex_region h = hex_region::hexagon(some_cell, radius);
        const auto walk = cell_walk(h);
        EXPECT_EQ(walk.size(), static_cast<std::size_t>(3 * radius * (radius + 1) + 1));
        EXPECT_EQ(global_cells(h), cells_within(some_cell, radius));
        // Goes two rings beyond the radius, so that cells outside are tested for refusal too. A
        // cell exactly at the radius is contained but not inner, hence a hexagon of radius 0 has
        // no inner cell.
        for (const hex_vec& v : hex_disc(radius + 2)) {
            const hex_pos p = some_cell + v;
            EXPECT_EQ(h.contains(p), v.length() <= radius) << v;
            EXPECT_EQ(h.contains_inner(p), v.length() < radius) << v;
        }
    }
    // The walk starts at the western corner.
    const hex_region h3 = hex_region::hexagon(some_cell, 3);
    // The cells (0, 0) to (0, 2) of the bounding box are cut off by the hexagon's slanted side, so
    // the first member in (a, b) order is (0, 3).
    EXPECT_EQ(*h3.begin(), coord_def(0, 3));
    EXPECT_EQ(h3.to_global(*h3.begin()), some_cell - hex_dir_east * 3);
    // This is the corner of the bounding box and not a member: its z offset of -6 is well beyond
    // the radius of 3.
    EXPECT_EQ(h3.far_corner(), some_cell + hex_vec(3, 3, -6));
}

TEST(hex_region, local_frames_turn_with_the_orientation) {
    for (int o = 0; o < 6; ++o) {
        SCOPED_TRACE(o);
        const hex_region r(some_cell, 4, 3, o);
        EXPECT_EQ(r.to_global(0, 0), some_cell);
        // The a axis is east turned by the orientation and the b axis is one sixth further, so the
        // axes always enclose the same angle.
        EXPECT_EQ(r.to_global(1, 0) - r.to_global(0, 0), hex_dir_east.rotated(o));
        EXPECT_EQ(r.to_global(0, 1) - r.to_global(0, 0), hex_dir_east.rotated(o + 1));
        for (const coord_def& l : cell_walk(r)) {
            EXPECT_EQ(r.to_local(r.to_global(l)), l);
            EXPECT_TRUE(r.contains(r.to_global(l)));
        }
        // Sizes are exclusive bounds: with size 4 the last a is 3, so 4 is out, as is -1 on the
        // other side.
        EXPECT_FALSE(r.contains(r.to_global(4, 0)));
        EXPECT_FALSE(r.contains(r.to_global(-1, 1)));
        // 4 * 3 cells, counted after mapping to the level, so two local cells landing on one level
        // cell would show up here.
        EXPECT_EQ(global_cells(r).size(), 12u);
    }
    // Both corners are included, so this is 3 by 2 cells. Local coordinates of a rectangle are
    // plain differences: (12, 21) - (10, 20) = (2, 1).
    const hex_region rect = hex_region::rectangle(10, 20, 12, 21);
    EXPECT_EQ(rect.to_global(2, 1).cell, coord_def(12, 21));
    EXPECT_EQ(rect.to_local(hex_pos(11, 21)), coord_def(1, 1));
    EXPECT_TRUE(rect.contains(hex_pos(12, 21)));
    EXPECT_FALSE(rect.contains(hex_pos(13, 21)));
    // A region two rows high has no inner cell. Adding row 22 below puts (11, 21) in the middle of
    // a 3 by 3 block.
    EXPECT_FALSE(rect.contains_inner(hex_pos(11, 21)));
    EXPECT_TRUE(hex_region::rectangle(10, 20, 12, 22).contains_inner(hex_pos(11, 21)));
}

TEST(hex_region, triangle_cells) {
    for (int o = 0; o < 6; ++o) {
        const hex_region t = hex_region::triangle(some_cell, 3, o);
        const auto walk = cell_walk(t);
        // A side of 3 steps has 4 cells, and the rows hold 4 + 3 + 2 + 1 = 10.
        EXPECT_EQ(walk.size(), 10u) << o;
        for (const coord_def& l : walk)
            EXPECT_LE(l.x + l.y, 3) << o;
        EXPECT_EQ(t.to_global(3, 0), some_cell + hex_dir_east.rotated(o) * 3) << o;
    }
}

TEST(hex_region, shrinking_moves_every_side) {
    // A negative margin grows the region: one cell on each side turns 3 by 2 into 5 by 4 and moves
    // the origin up and left by one.
    const hex_region rect = hex_region::rectangle(10, 20, 12, 21).shrunk(-1);
    EXPECT_EQ(rect.origin, coord_def(9, 19));
    EXPECT_EQ(rect.size, coord_def(5, 4));
    EXPECT_EQ(rect.orientation, -1);

    // A hexagon inset or grown by m is the hexagon of radius r - m.
    const hex_region h = hex_region::hexagon(some_cell, 4);
    // At m = 4 the radius is 0 and the centre is left; one step more and the region must be empty,
    // as checked after the loop.
    for (int m = -2; m <= 4; ++m)
        EXPECT_EQ(global_cells(h.shrunk(m)), cells_within(some_cell, 4 - m)) << m;
    EXPECT_TRUE(cell_walk(h.shrunk(5)).empty());

    // A triangle loses a row on each of its three sides.
    const hex_region t = hex_region::triangle(some_cell, 6, 2);
    // Each unit of margin takes 3 off the side length, because all three sides move in. Side 6
    // becomes 3, so 28 cells become 10; side 3 becomes 0, a single cell, and a margin of 2 leaves
    // nothing.
    EXPECT_EQ(cell_walk(t.shrunk(1)).size(), 10u);
    EXPECT_EQ(cell_walk(hex_region::triangle(some_cell, 3, 2).shrunk(1)).size(), 1u);
    EXPECT_TRUE(cell_walk(hex_region::triangle(some_cell, 3, 2).shrunk(2)).empty());
    // The new corner is one step along each local axis: (1, 0, -1) + (0, 1, -1) = (1, 1, -2),
    // turned by the orientation.
    EXPECT_EQ(hex_region::triangle(some_cell, 3, 2).shrunk(1).to_global(0, 0),
              some_cell + hex_vec(1, 1, -2).rotated(2));

    // Without z bounds only the box moves.
    const hex_region p(some_cell, 6, 5, 1);
    const hex_region inner = p.shrunk(1);
    EXPECT_EQ(inner.size, coord_def(4, 3));
    // A zmin of 0 stands for no z bounds, so shrinking must leave it at 0 and not turn it into a
    // real bound.
    EXPECT_EQ(inner.zmin, 0);
    EXPECT_EQ(inner.to_global(0, 0), p.to_global(1, 1));
}

TEST(hex_region, grown_rectangle_rim_runs_clockwise) {
    const hex_region r = hex_region::rectangle(10, 20, 12, 21).shrunk(-1);
    std::vector<coord_def> cells;
    for (const rim_step& s : perimeter_walk(r))
        cells.push_back(r.to_global(s.local).cell);
    // Starts at the origin and runs along x first. The 5 by 4 box has 2 * (5 + 4) - 4 = 14 rim
    // cells; each corner is listed once and the start isn't repeated at the end.
    const std::vector<coord_def> expected{
        {9, 19},  {10, 19}, {11, 19}, {12, 19}, {13, 19}, {13, 20}, {13, 21},
        {13, 22}, {12, 22}, {11, 22}, {10, 22}, {9, 22},  {9, 21},  {9, 20},
    };
    EXPECT_EQ(cells, expected);
}

TEST(hex_region, hexagon_rim_runs_counter_clockwise_at_the_radius) {
    // Starts at 1 because a single cell has no sides, and 6 * radius would be 0 for it.
    for (int radius = 1; radius <= 6; ++radius) {
        SCOPED_TRACE(radius);
        const hex_region h = hex_region::hexagon(some_cell, radius);
        const auto walk = perimeter_walk(h);
        ASSERT_EQ(walk.size(), static_cast<std::size_t>(6 * radius));
        std::set<coord_def> seen;
        for (std::size_t i = 0; i < walk.size(); ++i) {
            const hex_pos p = h.to_global(walk[i].local);
            EXPECT_EQ(p.distance(some_cell), radius);
            seen.insert(p.cell);
            // The first stop has no step behind it, so its direction is checked separately below.
            if (i > 0) {
                // The step just taken, in level coordinates.
                EXPECT_EQ(p - h.to_global(walk[i - 1].local), walk[i].direction);
            }
        }
        EXPECT_EQ(seen.size(), walk.size());
        // It starts at the south-western corner heading east.
        EXPECT_EQ(h.to_global(walk[0].local), some_cell + hex_dir_southwest * radius);
        EXPECT_EQ(walk[0].direction, hex_dir_east);
        // Stops 1 to radius lie on the first side. Stop radius + 1 is the first after the corner,
        // where the direction has turned one sixth counter-clockwise from east.
        EXPECT_EQ(walk[1].direction, hex_dir_east);
        EXPECT_EQ(walk[radius + 1].direction, -hex_dir_southwest);
    }
    // A turned region reports directions in level coordinates.
    const hex_region turned(some_cell, 3, 3, 2);
    // The first side follows the local a axis, which for orientation 2 is east turned by two
    // sixths, north-west.
    const auto walk = perimeter_walk(turned);
    ASSERT_GE(walk.size(), 2u);
    EXPECT_EQ(walk[1].direction, hex_dir_northwest);
}

TEST(hex_region, rims_of_other_shapes) {
    for (const auto& c : region_cases) {
        SCOPED_TRACE(c.name);
        const hex_region& r = c.region;
        const auto walk = perimeter_walk(r);
        ASSERT_LT(walk.size(), static_cast<std::size_t>(walk_limit));
        const auto members = members_of(r);
        // An empty region must give an empty rim walk, and skipping the rest keeps walk.front()
        // from being called on an empty vector.
        if (members.empty()) {
            EXPECT_TRUE(walk.empty());
            continue;
        }
        // Every rim cell, and only rim cells, are visited.
        EXPECT_EQ(visited_cells(walk), rim_of(r, connected_to(r, walk.front().local)));
    }
}

// Many small regions of every kind, bounded and unbounded, sane or not: the cell walk gives
// exactly the members in (a, b) order, and the rim walk ends, having gone round the rim of
// the start cell's part of the region.
TEST(hex_region, walks_agree_with_membership_for_random_regions) {
    // The fixed seed makes a failure repeatable on the same toolchain. The distribution's mapping
    // and the evaluation order of the constructor arguments below aren't fixed by the language, so
    // elsewhere the same seed may give other regions.
    std::mt19937 gen(2024);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    for (int i = 0; i < 3000; ++i) {
        // At least a third of the regions get zmin 0 and so no z bounds. The others may get bounds
        // that are crossed, miss the box or cut it into separate parts.
        const int zmin = pick(0, 2) == 0 ? 0 : pick(-12, 1);
        const hex_region r(pick(0, 40), pick(0, 40), pick(-1, 7), pick(-1, 7), pick(-1, 5), zmin,
                           pick(-10, 2));
        // Prints the region as a constructor call, which can be pasted into region_cases to keep a
        // failing case.
        SCOPED_TRACE(testing::Message() << "hex_region(" << r.origin.x << ", " << r.origin.y << ", "
                                        << r.size.x << ", " << r.size.y << ", " << r.orientation
                                        << ", " << r.zmin << ", " << r.zmax << ")");
        const auto members = members_of(r);
        ASSERT_EQ(cell_walk(r), members);
        const auto walk = perimeter_walk(r);
        ASSERT_LT(walk.size(), static_cast<std::size_t>(walk_limit));
        if (members.empty()) {
            ASSERT_TRUE(walk.empty());
            continue;
        }
        // Must stay ahead of the next check, which reads the first element.
        ASSERT_FALSE(walk.empty());
        ASSERT_EQ(visited_cells(walk), rim_of(r, connected_to(r, walk.front().local)));
    }
}

TEST(hex_region, default_region) {
    const hex_region r;
    EXPECT_EQ(r.origin, coord_def(-1, -1));
    EXPECT_EQ(r.size, coord_def(0, 0));
    EXPECT_TRUE(r.is_rectangle());
    // With size 0 not even the origin is a member, so both kinds of walk start at their end.
    EXPECT_FALSE(r.contains(hex_pos(-1, -1)));
    EXPECT_TRUE(r.begin() == r.end());
    EXPECT_TRUE(r.perimeter_begin() == r.perimeter_end());
}

}  // namespace
