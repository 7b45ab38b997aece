// The line of sight by cells against the node pass it replaced, cell for cell, from the cells of
// seeded levels of every branch, with and without smoke.
#include "view/sight_cells.h"

#include <algorithm>
#include <bit>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/level_render.h"
#include "../support/seeded_levels.h"
#include "../support/sight_windows.h"
#include "view/line_of_sight.h"
#include "view/ray_set.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/terrain_features.h"

namespace {

// The node pass as it was: in each sextant the masks of the opaque cells and of every second
// smoky cell are ORed over the nodes, and every node left is seen.
namespace node_pass {

constexpr int window_centre = view_window_size / 2;

bool test_bit(const los_bit_set& set, int k) { return (set[k / 32] >> (k % 32)) & 1u; }

void or_into(los_bit_set& into, const los_bit_set& from) {
    for (std::size_t w = 0; w < into.size(); ++w)
        into[w] |= from[w];
}

void add_smoke(const los_bit_set& mask) {
    for (std::size_t w = 0; w < mask.size(); ++w) {
        los_dead[w] |= los_smoke[w] & mask[w];
        los_smoke[w] |= mask[w];
    }
}

void mark_blockers(const feature_grid_type& features, const hex_pos& centre, int sextant) {
    std::fill(los_dead.begin(), los_dead.end(), 0);
    std::fill(los_smoke.begin(), los_smoke.end(), 0);
    for (int x = -1; x <= 9; ++x) {
        for (int y = -1; y <= 9 && x + y <= 9; ++y) {
            const hex_pos c = centre + hex_vec(x, y).rotated(sextant);
            if (!inside_array_margin(c, 0))
                continue;
            const los_bit_set& mask = los_block_masks[los_mask_index(x, y)];
            if (feature_is_opaque(features(c)))
                or_into(los_dead, mask);
            else if (cloud_is_opaque(current_level.cloud_grid(c)))
                add_smoke(mask);
        }
    }
}

void mark_seen(sight_window& window, const feature_grid_type& features, const hex_pos& centre, int sextant) {
    for (int k = 0; k < static_cast<int>(los_nodes.size()); ++k) {
        if (test_bit(los_dead, k))
            continue;
        const hex_vec v = los_nodes[k].rotated(sextant);
        if (v.length() > los_radius)
            continue;
        const hex_pos c = centre + v;
        if (!inside_array_margin(c, 0))
            continue;
        const coord_def w = c.cell - centre.cell + coord_def(window_centre, window_centre);
        if (w.x < 0 || w.x >= view_window_size || w.y < 0 || w.y >= view_window_size)
            continue;
        window[w.x][w.y] = static_cast<unsigned>(features(c));
    }
}

void calc_line_of_sight(sight_window& window, const feature_grid_type& features, const hex_pos& centre) {
    precompute_rays();
    window.init(0);
    for (int sextant = 0; sextant < 6; ++sextant) {
        mark_blockers(features, centre, sextant);
        mark_seen(window, features, centre, sextant);
    }
    if (inside_array_margin(centre, 0))
        window[window_centre][window_centre] = static_cast<unsigned>(features(centre));
}

}  // namespace node_pass

// Smoke, steam and thin mist over a few cells in ten, so that single and double clouds fall
// on the rays; the table's other slots stay empty.
void scatter_clouds(unsigned seed) {
    current_level.cloud_table[0] = cloud_record{0, 0, CLOUD_GREY_SMOKE, 10, 2};
    current_level.cloud_table[1] = cloud_record{0, 0, CLOUD_STEAM, 10, 2};
    current_level.cloud_table[2] = cloud_record{0, 0, 11, 10, 2};  // thin mist, which hides nothing
    std::mt19937 gen(seed);
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            current_level.cloud_grid[x][y] =
                static_cast<unsigned char>(gen() % 10 < 2 ? gen() % 3 : NO_CLOUD);
}

// Every cell as the centre in an optimised build, which the optimised checks run; under the
// sanitizers, where the node pass takes minutes over all of them, every 139th, a different
// share on each level.
#ifdef NDEBUG
constexpr int centre_stride = 1;
#else
constexpr int centre_stride = 139;
#endif

constexpr int cell_count = hex_array_size * hex_array_size;

std::string difference(const sight_window& got, const sight_window& expected, const hex_pos& centre) {
    std::ostringstream out;
    out << "from " << centre.cell << ":";
    for (int x = 0; x < view_window_size; ++x)
        for (int y = 0; y < view_window_size; ++y)
            if (got[x][y] != expected[x][y])
                out << " (" << x << "," << y << ") " << got[x][y] << " not " << expected[x][y];
    return out.str();
}

struct comparison {
    int centres = 0;
    int seen = 0;
    int hidden = 0;  // cells within reach that neither pass sees
    int mismatches = 0;
};

void compare_from_every_centre(int shift, comparison& result) {
    sight_window got;
    sight_window expected;
    for (int i = shift % centre_stride; i < cell_count; i += centre_stride) {
        const hex_pos centre(i / hex_array_size, i % hex_array_size);
        calc_line_of_sight(got, current_level.feature_grid, centre);
        node_pass::calc_line_of_sight(expected, current_level.feature_grid, centre);
        ++result.centres;
        for (int x = 0; x < view_window_size; ++x)
            for (int y = 0; y < view_window_size; ++y) {
                result.seen += expected[x][y] != 0;
                result.hidden += expected[x][y] == 0;
            }
        if (same_window(got, expected))
            continue;
        if (++result.mismatches <= 5)
            ADD_FAILURE() << difference(got, expected, centre);
    }
}

using sight_cells_levels = fresh_level_test;

}  // namespace

// The reading nearest first counts on both: a cell's nodes are hidden only by cells no farther.
TEST(sight_cells, every_node_sits_on_one_cell_and_is_hidden_only_by_nearer_cells) {
    const std::vector<sight_cell>& cells = sight_cells();
    ASSERT_EQ(cells.size(), 55u);
    sight_bits all{};
    int nodes = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].length, cells[i].turned[0].length());
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(cells[i].turned[s], cells[i].turned[0].rotated(s));
        EXPECT_NE(cells[i].low, 0u);
        EXPECT_EQ(cells[i].low & all[cells[i].word], 0u) << "nodes shared with an earlier cell";
        EXPECT_EQ(cells[i].high & all[cells[i].next_word], 0u) << "nodes shared with an earlier cell";
        EXPECT_EQ(cells[i].low & cells[i].hides[cells[i].word], 0u) << "the cell hides itself";
        EXPECT_EQ(cells[i].high & cells[i].hides[cells[i].next_word], 0u) << "the cell hides itself";
        all[cells[i].word] |= cells[i].low;
        all[cells[i].next_word] |= cells[i].high;
        nodes += std::popcount(cells[i].low) + std::popcount(cells[i].high);
        for (std::size_t j = 0; j < cells.size(); ++j) {
            sight_bits dead{};
            dead[cells[j].word] |= cells[j].low & cells[i].hides[cells[j].word];
            dead[cells[j].next_word] |= cells[j].high & cells[i].hides[cells[j].next_word];
            if (dead != sight_bits{}) {
                EXPECT_GE(cells[j].length, cells[i].length) << "hides a node of cell " << j;
            }
        }
    }
    EXPECT_EQ(nodes, static_cast<int>(los_nodes.size()));
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_GE(cells[i].length, cells[i - 1].length) << i;
}

TEST_F(sight_cells_levels, every_branch_is_seen_as_the_node_pass_saw_it) {
    const int radii[] = {8, 9, 6, 8};
    const unsigned seeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    comparison total;
    int levels = 0;
    for (const unsigned seed : seeds)
        for (const seeded_place& place : every_branch_places(seed)) {
            SCOPED_TRACE(testing::Message() << "branch " << place.branch << " depth " << place.depth
                                            << " type " << place.level_type << " seed " << seed);
            build_seeded_level(place, seed);
            if (seed % 2 == 0)
                scatter_clouds(seed * 100 + static_cast<unsigned>(place.branch));
            set_los_radius(radii[levels % 4]);
            comparison level;
            compare_from_every_centre(levels, level);
            EXPECT_EQ(level.mismatches, 0) << level.centres << " centres";
            total.centres += level.centres;
            total.seen += level.seen;
            total.hidden += level.hidden;
            ++levels;
        }
    EXPECT_GE(levels, 200);
    // Real levels: open halls and shut rooms alike.
    EXPECT_GT(total.seen, total.centres * 5);
    EXPECT_GT(total.hidden, total.centres * 100);
}
