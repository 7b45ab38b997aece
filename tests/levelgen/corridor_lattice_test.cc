#include "levelgen/corridor_lattice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "names/feature_names.h"
#include "world/level_state.h"

namespace {

class corridor_lattice : public clean_globals {
protected:
    // Rock with scattered floor and masked cells, drawn from a fixed seed.
    void SetUp() override {
        clean_globals::SetUp();
        seed_rng(5);
        current_level.feature_grid.init(feat::rock_wall);
        for (int i = 0; i < 3000; ++i)
            current_level.feature_grid[random2(hex_array_size)][random2(hex_array_size)] =
                feat::floor;
        for (int i = 0; i < 600; ++i)
            level_build_mask[random2(hex_array_size)][random2(hex_array_size)] =
                static_cast<unsigned short>(1 + random2(4));
    }

    // The kinds read from nothing kept: the grid and the mask survive a reset of every global.
    static lattice_kinds fresh_kinds(int mask) {
        const auto features = current_level.feature_grid;
        const auto masks = level_build_mask;
        reset_all_globals();
        current_level.feature_grid = features;
        level_build_mask = masks;
        return corridor_lattice_kinds(mask);
    }
};

}  // namespace

// Each change comes between a first reading and a second: the second must agree with a
// reading from nothing, whatever it is that changed.
TEST_F(corridor_lattice, kept_kinds_follow_every_change_of_their_inputs) {
    struct change_case {
        std::string name;
        int first_mask;
        int second_mask;
        std::function<void()> change;
    };
    const std::vector<change_case> cases = {
        {"nothing", 1, 1, [] {}},
        {"rock dug", 1, 1, [] { current_level.feature_grid[40][50] = feat::floor; }},
        {"floor filled", 1, 1, [] { current_level.feature_grid[70][30] = feat::rock_wall; }},
        {"the last cell of a column", 1, 1,
         [] { current_level.feature_grid[60][hex_array_size - 1] = feat::floor; }},
        {"a feature past the table", 1, 1, [] { current_level.feature_grid[55][55] = dungeon_feature_type{300}; }},
        {"a cell masked", 2, 2, [] { level_build_mask[45][45] = 2; }},
        {"a mask the search ignores", 1, 1, [] { level_build_mask[50][52] = 4; }},
        {"a mask cleared", 3, 3, [] { level_build_mask.init(0); }},
        {"another mask, same grid", 1, 2, [] {}},
        {"another mask and a dug cell", 1, 4, [] { current_level.feature_grid[30][60] = feat::floor; }},
        {"no mask", 1, 0, [] {}},
    };
    for (const change_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        corridor_lattice_kinds(c.first_mask);
        c.change();
        const lattice_kinds kept = corridor_lattice_kinds(c.second_mask);
        const lattice_kinds fresh = fresh_kinds(c.second_mask);
        for (int i = 0; i < lattice_cells; ++i)
            ASSERT_EQ(kept[static_cast<std::size_t>(i)], fresh[static_cast<std::size_t>(i)]) << "lattice cell " << i;
    }
}

// The margin round the arrays never holds a usable cell, and every array cell lies on the lattice.
TEST_F(corridor_lattice, only_array_cells_in_bounds_are_usable) {
    current_level.feature_grid.init(feat::floor);
    level_build_mask.init(0);
    const lattice_kinds& kinds = corridor_lattice_kinds(1);
    int usable = 0;
    for (const unsigned char k : kinds)
        usable += (k & lattice_usable) != 0;
    int in_bounds_cells = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const hex_pos p(x, y);
            in_bounds_cells += in_bounds(p);
            const unsigned char k = kinds[static_cast<std::size_t>(lattice_index(p))];
            EXPECT_EQ((k & lattice_usable) != 0, in_bounds(p)) << x << "," << y;
            EXPECT_EQ(lattice_cube(lattice_index(p)), p.cube) << x << "," << y;
        }
    EXPECT_EQ(usable, in_bounds_cells);
}
