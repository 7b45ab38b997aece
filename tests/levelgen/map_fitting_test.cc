/*
 * Parses small map texts, fits them on an open level, and checks the returned orientation, the
 * placement that was filled in and the glyphs written to the grid. A fit returns -1 when it is
 * refused. Hexagonal fits carry a rotation from 0 to 5 and an anchor cell, while rectangles carry
 * rotation -1 and a corner. Helpers for corners, free cells and anchors are also called directly,
 * without a parsed map, so their arithmetic can be checked with plain numbers.
 */
#include "levelgen/map_fitting.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../leveldesign/des_test_support.h"
#include "world/level_state.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"

namespace {

// Holds the two outputs of a fit, the glyph grid and the placement, beside the interpreter that
// parsing needs.
class map_fitting : public des_test {
protected:
    // The level and the builder's globals; the interpreter of des_test stays up.
    map_fitting() {
        reset_current_level();
        reset_builder_globals();
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
            {
                // All floor with no items or monsters makes each cell free, so a refusal in a test
                // comes from what that test has changed.
                current_level.feature_grid[x][y] = feat::floor;
                current_level.item_grid[x][y] = NO_ITEM;
                current_level.monster_grid[x][y] = NO_MONSTER;
            }
    }
    // The level and the builder state are globals that outlive the fixture, so they are reset
    // again for whatever test runs next.
    ~map_fitting() override {
        reset_current_level();
        reset_builder_globals();
    }

    // Parses one map and returns its index.
    int map_of(const std::string& body) {
        // A parse error is thrown, which ends the test at once. Returning an index regardless
        // would let the test go on with some other map.
        const std::string error = parse_des_text_checked(cache_dir + "fit.des", "NAME: fitted\n" + body);
        if (!error.empty())
            throw std::runtime_error(error);
        // A newly parsed map stands at the end of the list, so its index is the count less one.
        return map_count() - 1;
    }

    // Counts cells that differ from 'x', the filler of a grid no map has touched. The count is
    // right only for maps that use no 'x' glyph themselves.
    static int covered(const map_glyph_grid& grid) {
        int n = 0;
        for (int y = 0; y < hex_array_size; ++y)
            for (int x = 0; x < hex_array_size; ++x)
                n += grid[y][x] != 'x';
        return n;
    }

    map_glyph_grid grid{};
    vault_placement placement;
};

// Keeps the glyph rows as written, without mirroring or turning the text. The placement still
// picks one of six rotations for a hexagonal fit.
constexpr const char* fixed_tags = "TAGS: no_hmirror no_vmirror no_rotate\n";

TEST_F(map_fitting, hexagonal_glyphs_follow_east_and_north_east) {
    const int index = map_of(std::string(fixed_tags) + "ORIENT: north\nMAP\nabc\ndef\nENDMAP\n");
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        ASSERT_EQ(fit_map_on_level(grid, placement, index, true, false), MAP_NORTH);
        ASSERT_GE(placement.rotation, 0);
        ASSERT_LT(placement.rotation, 6);
        EXPECT_EQ(placement.size, coord_def(3, 2));
        EXPECT_EQ(placement.map.source_map, &map_list[index]);
        const hex_pos anchor(placement.pos);
        const char* rows[] = {"abc", "def"};
        for (int l = 0; l < 2; ++l)
            for (int k = 0; k < 3; ++k) {
                // Column k counts steps east and row l steps north-east, and the sum is turned
                // about the anchor. The glyph 'f' at k = 2, l = 1 has the offset (2, 1, -3) before
                // turning.
                const hex_vec offset =
                    (hex_vec(1, 0, -1) * k + hex_vec(0, 1, -1) * l).rotated(placement.rotation);
                const coord_def cell = (anchor + offset).cell;
                // The glyph grid is indexed by row and then column, the reverse of the level's own
                // grids.
                EXPECT_EQ(grid[cell.y][cell.x], rows[l][k]);
                // The hexagon is demanded only where k + l reaches 3, which in this map is the
                // last glyph, 'f'.
                EXPECT_TRUE(in_map_hexagon(anchor + offset, 6, 6) || k + l < 3);
            }
        EXPECT_EQ(covered(grid), 6);
        // The grid has one spare row and column beyond the level, and these must hold zeros so
        // that each row ends as a string.
        EXPECT_EQ(grid[0][hex_array_size], '\0');
        EXPECT_EQ(grid[hex_array_size][0], '\0');
    }
}

TEST_F(map_fitting, a_minivault_sits_on_the_level_centre) {
    const int index = map_of("MAP\nab\nENDMAP\n");
    // A map without an orientation is stored as a minivault, yet the fit reports MAP_NORTH.
    // Callers who need the difference must look at the placed map.
    EXPECT_EQ(fit_map_on_level(grid, placement, index, false, false), MAP_NORTH);
    EXPECT_EQ(placement.pos, coord_def(55, 55));
    EXPECT_GE(placement.rotation, 0);
    EXPECT_EQ(placement.map.orient, MAP_MINIVAULT);
}

TEST_F(map_fitting, rectangle_corners_by_orientation) {
    // The corners follow from a level side of 112. North centres 20 columns at (112 - 20) / 2 =
    // 46, and southeast ends at 112 - 20 = 92 and 112 - 10 = 102. A float is centred on the
    // requested cell, so (55, 55) gives (45, 50), and is then held inside: (2, 2) becomes (0, 0).
    const struct {
        const char* orient;
        int w;
        int h;
        coord_def requested;
        coord_def corner;
    } cases[] = {
        {"north", 20, 10, {-1, -1}, {46, 0}},
        {"southeast", 20, 10, {-1, -1}, {92, 102}},
        {"north", 112, 10, {-1, -1}, {0, 0}},
        {"encompass", 111, 111, {-1, -1}, {0, 0}},
        {"west", 20, 10, {-1, -1}, {0, 51}},
        {"float", 20, 10, {55, 55}, {45, 50}},
        {"float", 20, 10, {2, 2}, {0, 0}},
        {"float", 20, 10, {110, 110}, {92, 102}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.orient) + " " + std::to_string(c.w));
        placement.map = map_def();
        placement.map.orient = c.orient == std::string("north")       ? MAP_NORTH
                               : c.orient == std::string("southeast") ? MAP_SOUTHEAST
                               : c.orient == std::string("encompass") ? MAP_ENCOMPASS
                               : c.orient == std::string("west")      ? MAP_WEST
                                                                      : MAP_FLOAT;
        for (int j = 0; j < c.h; ++j)
            placement.map.map.append_row(std::string(c.w, '.'));
        // The position is input here: the corner function reads the requested cell from it, and
        // (-1, -1) stands for no request.
        placement.pos = c.requested;
        EXPECT_EQ(rectangle_fit_corner(placement), c.corner);
    }
}

TEST_F(map_fitting, an_encompass_map_too_wide_for_the_hexagon_is_a_rectangle) {
    std::string body = std::string(fixed_tags) + "ORIENT: encompass\nMAP\n";
    for (int j = 0; j < 111; ++j)
        body += std::string(111, '.') + "\n";
    const int index = map_of(body + "ENDMAP\n");
    EXPECT_EQ(fit_map_on_level(grid, placement, index, false, false), MAP_ENCOMPASS);
    // Rotation -1 tells later steps to read the position as the corner of a rectangle and not as a
    // hexagonal anchor.
    EXPECT_EQ(placement.rotation, -1);
    EXPECT_EQ(placement.pos, coord_def(0, 0));
    EXPECT_EQ(covered(grid), 111 * 111);
}

TEST_F(map_fitting, collisions_are_tested_only_without_clobber) {
    const int index = map_of(std::string(fixed_tags) + "ORIENT: float\nMAP\nab\nENDMAP\n");
    // Marking the whole level as vault leaves no spot without a collision.
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            level_build_mask[x][y] = BMASK_VAULT;
    // The first flag asks for the collision test and the second waives it, so only true with false
    // can be refused here.
    EXPECT_EQ(fit_map_on_level(grid, placement, index, true, false), -1);
    EXPECT_EQ(covered(grid), 0);
    EXPECT_EQ(fit_map_on_level(grid, placement, index, true, true), MAP_FLOAT);
    EXPECT_EQ(fit_map_on_level(grid, placement, index, false, false), MAP_FLOAT);
}

TEST_F(map_fitting, cells_of_other_kinds_are_not_free) {
    const coord_def c(40, 40);
    EXPECT_TRUE(map_cell_is_free(c));
    // Rock wall is as free as floor. Each later step first puts back what the one before changed,
    // so each refusal has a single cause.
    current_level.feature_grid(c) = feat::rock_wall;
    EXPECT_TRUE(map_cell_is_free(c));
    current_level.feature_grid(c) = feat::orcish_idol;
    EXPECT_FALSE(map_cell_is_free(c));
    current_level.feature_grid(c) = feat::floor;
    current_level.item_grid(c) = 3;
    EXPECT_FALSE(map_cell_is_free(c));
    current_level.item_grid(c) = NO_ITEM;
    current_level.monster_grid(c) = 4;
    EXPECT_FALSE(map_cell_is_free(c));
}

TEST_F(map_fitting, failed_preparations_report_failure_not_an_old_orientation) {
    // Valid when read, refused at every placement.
    const int index =
        map_of("ORIENT: north\nMAP\nab\nENDMAP\nvalidate {{ return not fit_test_refuse }}\n");
    // While this global is unset the validate chunk returns true and the map parses. Setting it
    // makes the same chunk return false at each placement.
    run_lua("fit_test_refuse = true");
    // Plants a valid orientation, so a failed fit that merely handed back the stored value would
    // be noticed.
    placement.orient = MAP_EAST;
    EXPECT_EQ(fit_map_on_level(grid, placement, index, false, false), -1);
    run_lua("fit_test_refuse = nil");
    EXPECT_EQ(covered(grid), 0);
}

TEST_F(map_fitting, the_empty_orientation_is_refused_without_writing) {
    const int index = map_of("MAP\nab\nENDMAP\n: orient(\"\")\n");
    // Confirms what the parser stored before the fit is tried, so the refusal below can be put
    // down to the missing orientation.
    ASSERT_EQ(map_list[index].orient, MAP_NONE);
    EXPECT_EQ(fit_map_on_level(grid, placement, index, false, false), -1);
    EXPECT_EQ(covered(grid), 0);
}

TEST(fit_anchor_in_hexagon, moves_an_anchor_inside_the_level) {
    // Offsets are measured from the level centre and their three parts sum to zero, as in 46 + 4 -
    // 50. An anchor that already fits stays put. The last row turns both offset and map by two
    // sixths and expects the first row's answer turned alike.
    const struct {
        hex_vec from;
        int rotation;
        coord_def size;
        hex_vec to;
    } cases[] = {
        {{50, 0, -50}, 0, {10, 10}, {46, 4, -50}},
        {{60, 0, -60}, 0, {10, 10}, {42, 14, -56}},
        {{0, 0, 0}, 0, {10, 10}, {0, 0, 0}},
        // The same offset turned by two sixths, with the map turned alike.
        {hex_vec(50, 0, -50).rotated(2), 2, {10, 10}, hex_vec(46, 4, -50).rotated(2)},
    };
    for (const auto& c : cases) {
        hex_pos pos = level_centre + c.from;
        ASSERT_TRUE(fit_anchor_in_hexagon(pos, c.size, c.rotation));
        EXPECT_EQ(pos - level_centre, c.to);
    }
}

TEST(fit_anchor_in_hexagon, clamps_a_rectangle_and_refuses_what_cannot_fit) {
    // Rotation -1 selects plain clamping of a rectangle: x goes from -5 to 0, and y from 108 to
    // 112 - 10 = 102.
    hex_pos corner(-5, 108);
    ASSERT_TRUE(fit_anchor_in_hexagon(corner, coord_def(20, 10), -1));
    EXPECT_EQ(corner.cell, coord_def(0, 102));
    // The limit falls between the two sizes: 84 gives 168 and fits, while 100 gives 200 and is
    // refused. A refusal must leave the anchor where it was.
    for (int extent : {84, 100}) {
        hex_pos pos = level_centre + hex_vec(90, -90, 0);
        const bool fits = fit_anchor_in_hexagon(pos, coord_def(extent, extent), 1);
        EXPECT_EQ(fits, 2 * extent <= 168) << extent;
        if (!fits) {
            EXPECT_EQ(pos, level_centre + hex_vec(90, -90, 0));
        }
    }
}

}  // namespace
