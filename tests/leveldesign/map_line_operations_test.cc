/*
 * Applies substitutions, counted substitutions, colours and shuffles to small grids and checks the
 * resulting rows and overlay. The grid tests queue directives through the add methods, where an
 * empty string means the text was accepted, and then apply the queue with run_transforms. Draws
 * are random, so those tests seed the generator and check what must hold for whichever glyph or
 * order comes out.
 */
#include "leveldesign/map_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "map_lines_support.h"

namespace {

int count_of(const map_lines& map, char glyph) {
    int n = 0;
    for (const std::string& row : map.rows())
        n += static_cast<int>(std::count(row.begin(), row.end(), glyph));
    return n;
}

TEST(map_line_operations, substitutions_rewrite_only_their_glyph) {
    seed_rng(113);
    map_lines map = grid_of({"x.x", ".x."});
    // No cell holds q, and the run must still succeed.
    ASSERT_EQ(map.add_subst("q = a"), "");
    ASSERT_EQ(map.add_subst("x : ab"), "");
    ASSERT_EQ(map.run_transforms(), "");
    const char glyph = map.rows()[0][0];
    EXPECT_TRUE(glyph == 'a' || glyph == 'b');
    // The colon makes one draw serve the whole grid, so all three x cells become the same glyph,
    // either a or b.
    EXPECT_EQ(count_of(map, glyph), 3);
    EXPECT_EQ(count_of(map, '.'), 3);
}

TEST(map_line_operations, counted_substitutions_share_out_the_cells) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        map_lines map = grid_of({"xx.x", "x.x."});
        ASSERT_EQ(map.add_nsubst("x = 2=a / *=b"), "");
        ASSERT_EQ(map.run_transforms(), "");
        EXPECT_EQ(count_of(map, 'a'), 2);
        // Five cells hold x: two go to a, and the starred piece takes the three left over.
        EXPECT_EQ(count_of(map, 'b'), 3);
    }
    map_lines one = grid_of({"x.."});
    ASSERT_EQ(one.add_nsubst("x = 2=a / *=b"), "");
    ASSERT_EQ(one.run_transforms(), "");
    // With a single x, the piece that asks for two takes what there is and the starred piece gets
    // nothing.
    EXPECT_EQ(one.rows()[0], "a..");
}

TEST(map_line_operations, colouring_an_absent_glyph_still_makes_an_overlay) {
    map_lines map = grid_of({"ab", "c"});
    ASSERT_EQ(map.add_colour("z = red"), "");
    ASSERT_EQ(map.run_transforms(), "");
    ASSERT_NE(map.colour_overlay(), nullptr);
    EXPECT_EQ(map.colour_overlay()->width, 2);
    EXPECT_EQ(map.colour_overlay()->height, 2);
    // The overlay is a full 2 by 2 rectangle although the second row has one glyph, and 0 marks a
    // cell without colour.
    EXPECT_EQ(std::count(map.colour_overlay()->data.begin(), map.colour_overlay()->data.end(), 0), 4);
}

TEST(map_line_operations, shuffles_permute_glyphs_and_blocks) {
    std::set<std::string> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seed_rng(seed);
        map_lines map = grid_of({"abc.", "cba."});
        ASSERT_EQ(map.add_shuffle("abc"), "");
        ASSERT_EQ(map.run_transforms(), "");
        std::string first = map.rows()[0].substr(0, 3);
        std::string sorted = first;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "abc");
        EXPECT_EQ(map.rows()[0][3], '.');
        // The rows start as mirror images, and stay so only if one permutation is applied to both.
        EXPECT_EQ(std::string(first.rbegin(), first.rend()), map.rows()[1].substr(0, 3));
        seen.insert(first);
    }
    // Three glyphs have 3! = 6 orders, and forty seeds must reach each of them.
    EXPECT_EQ(seen.size(), 6u);

    // Blocks, with empty ones among them, move whole.
    std::set<std::string> blocks;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        map_lines map = grid_of({"abcd", "dcba"});
        ASSERT_EQ(map.add_shuffle("/ab//cd/"), "");
        ASSERT_EQ(map.run_transforms(), "");
        blocks.insert(map.rows()[0] + "|" + map.rows()[1]);
    }
    // Swapping the blocks maps a to c and b to d and back, so dcba becomes badc.
    EXPECT_EQ(blocks, (std::set<std::string>{"abcd|dcba", "cdab|badc"}));
}

TEST(map_line_operations, removing_a_kind_keeps_the_others_in_place) {
    map_lines map;
    ASSERT_EQ(map.add_subst("a = b"), "");
    ASSERT_EQ(map.add_shuffle("xy"), "");
    ASSERT_EQ(map.add_subst("c = d"), "");
    map.remove_substs();
    ASSERT_EQ(map.transform_list().size(), 1u);
    EXPECT_EQ(map.transform_list()[0]->type(), TT_SHUFFLE);
    // Only the shuffle is left here, so the two calls after this one find nothing to remove.
    map.remove_shuffles();
    map.remove_colours();
    map.remove_nsubsts();
    EXPECT_TRUE(map.transform_list().empty());
}

}  // namespace
