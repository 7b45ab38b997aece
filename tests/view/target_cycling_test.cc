/*
 * Runs find_next_target_cell on small levels and checks which cell every search lands on. walk()
 * chains searches, feeding each find in as the next start, so a cycle becomes a list of offsets
 * from the player. The matcher decides what is a hit: any_cell takes the first cell tried,
 * count_cell refuses all of them and counts, and the cell_has_ functions look for monsters, items
 * or features.
 */
#include "world/monster_type_ids.h"
#include "world/level_state.h"
#include "world/player.h"
#include "view/target_cycling.h"

#include <vector>

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "../support/view_level.h"
#include "monsters/monster_enchantments.h"
#include "options/option_values.h"
#include "world/map_memory.h"

namespace {

bool any_cell(int, int, int) { return true; }

// count_cell only adds to this, so a test has to set it to 0 before its search.
int tested_cells = 0;
bool count_cell(int, int, int) {
    ++tested_cells;
    // Refusing keeps the search going until it gives up, which makes the count the number of cells
    // tried.
    return false;
}

}  // namespace

class target_cycling : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // Filled with 1, the view lets the matchers find things; the item test puts 0 back to hide
        // the same pile.
        current_level.view_objects.init(1);
    }

    // Offsets from the player of every find in turn, starting at the offset, until a search fails.
    std::vector<hex_vec> walk(const hex_vec& start, int step, bool wrap, target_matcher matcher = any_cell,
                              int data = 0, std::size_t most = 400) {
        std::vector<hex_vec> found;
        hex_pos at = player_pos() + start;
        coord_def cell;
        // With wrapping and a matcher that keeps accepting, no search would fail, so the limit is
        // what ends the walk.
        while (found.size() < most && find_next_target_cell(at, cell, step, matcher, data, wrap)) {
            at = hex_pos(cell);
            found.push_back(at - player_pos());
        }
        return found;
    }
    static hex_vec offset_of(const monsters& m) { return hex_pos(m.pos()) - hex_pos(you.grid_pos); }
};

TEST_F(target_cycling, the_spiral_order) {
    const std::vector<hex_vec> forward = walk(hex_vec(), +1, false);
    // Ring n has 6n cells, so rings 1 to 8 hold 216, and the centre makes the cycle 217 long.
    ASSERT_EQ(forward.size(), 216u);
    const std::vector<hex_vec> ring1 = {{0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}, {1, -1, 0}, {1, 0, -1}};
    EXPECT_EQ(std::vector<hex_vec>(forward.begin(), forward.begin() + 6), ring1);
    // Ring 1 takes the indexes 0 to 5 and the 12 cells of ring 2 take 6 to 17.
    EXPECT_EQ(forward[6], hex_vec(1, 1, -2));
    EXPECT_EQ(forward[17], hex_vec(2, 0, -2));
    EXPECT_EQ(forward.back(), hex_vec(8, 0, -8));
    for (std::size_t i = 1; i < forward.size(); ++i)
        EXPECT_LE(forward[i - 1].length(), forward[i].length());

    // Backward is the same cycle reversed; without wrapping it cannot leave the centre.
    EXPECT_TRUE(walk(hex_vec(), -1, false).empty());
    // Going back from the centre wraps to the last cell of ring 8 first, so the centre itself
    // comes as find 217.
    const std::vector<hex_vec> backward = walk(hex_vec(), -1, true, any_cell, 0, 217);
    ASSERT_EQ(backward.size(), 217u);
    EXPECT_EQ(std::vector<hex_vec>(forward.rbegin(), forward.rend()),
              std::vector<hex_vec>(backward.begin(), backward.begin() + 216));
    EXPECT_EQ(backward[216], hex_vec());

    // One search with wrapping tests every other cell once and stops back at its start.
    tested_cells = 0;
    coord_def cell;
    EXPECT_FALSE(find_next_target_cell(player_pos() + hex_vec(2, 0, -2), cell, +1, count_cell, 0, true));
    EXPECT_EQ(tested_cells, 216);
}

TEST_F(target_cycling, a_start_off_the_cycle_finds_nothing_new) {
    tested_cells = 0;
    coord_def cell;
    EXPECT_FALSE(find_next_target_cell(player_pos() + hex_vec(10, 0, -10), cell, +1, count_cell, 0, true));
    // At most its own ring's cells in the window and the 217 of the cycle.
    EXPECT_GT(tested_cells, 0);
    // The start lies on ring 10, which has 6 * 10 = 60 cells.
    EXPECT_LE(tested_cells, 217 + 60);
}

TEST_F(target_cycling, monsters_by_restriction) {
    monsters& east = make(0, MONS_ORC, (player_pos() + hex_vec(1, 0, -1)).cell, BEH_SEEK);
    monsters& north_east = make(1, MONS_ORC, (player_pos() + hex_vec(0, 1, -1)).cell, BEH_SEEK);
    // Data 1 asks for enemies and 2 for friends. The north-east hex opens ring 1 and the east one
    // closes it, so the third find shows the wrap back to the first orc.
    std::vector<hex_vec> found = walk(hex_vec(), +1, true, cell_has_monster_to_target, 1, 3);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], offset_of(north_east));
    EXPECT_EQ(found[1], offset_of(east));
    EXPECT_EQ(found[2], offset_of(north_east));

    // Charmed, it is a friend; the fungus is worth nothing; a lone enemy cycles to itself.
    north_east.enchantments[ench_charm] = monster_enchantment(ench_charm, 1, 0, 100);
    make(2, MONS_FUNGUS, (player_pos() + hex_vec(2, 0, -2)).cell, BEH_SEEK);  // inanimate: no experience
    coord_def cell;
    // The east orc still matches, but a search does not offer the cell it starts from, so nothing
    // is left to find.
    EXPECT_FALSE(find_next_target_cell(hex_pos(east.pos()), cell, +1, cell_has_monster_to_target, 1, true));
    // With this option the fungus counts as a target despite giving no experience.
    current_options.target_zero_exp = true;
    ASSERT_TRUE(find_next_target_cell(hex_pos(east.pos()), cell, +1, cell_has_monster_to_target, 1, true));
    EXPECT_EQ(cell, current_level.mons[2].pos());

    // Friends: the charmed one, and the player's own cell on the way back.
    found = walk(hex_vec(), +1, true, cell_has_monster_to_target, 2, 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], offset_of(north_east));
    EXPECT_EQ(found[1], hex_vec());
    // Without wrapping the walk stops after ring 8 and does not come back to the player's cell.
    EXPECT_EQ(walk(hex_vec(), +1, false, cell_has_monster_to_target, 2, 5).size(), 1u);
    // Backward, the centre is the step right before the first cell of ring 1, so it is reached
    // without wrapping.
    ASSERT_TRUE(find_next_target_cell(hex_pos(north_east.pos()), cell, -1, cell_has_monster_to_target, 2, false));
    EXPECT_EQ(cell, you.grid_pos);
}

TEST_F(target_cycling, items_and_features_only_where_the_player_sees_or_remembers) {
    const coord_def pile = (player_pos() + hex_vec(3, -1, -2)).cell;
    current_level.items[0] = make_item(0, 0);
    current_level.item_grid(pile) = 0;
    coord_def cell;
    ASSERT_TRUE(find_next_target_cell(player_pos(), cell, +1, cell_has_items_to_target, 0, true));
    EXPECT_EQ(cell, pile);
    // The pile is still on the item grid; only the view has changed, and that alone hides it.
    current_level.view_objects.init(0);
    EXPECT_FALSE(find_next_target_cell(player_pos(), cell, +1, cell_has_items_to_target, 0, true));

    const coord_def stairs = (player_pos() + hex_vec(-2, 2, 0)).cell;
    set_feature(hex_pos(stairs), 82);
    // The view is still all 0, so the stairs can be found through map memory only, and target_oos
    // decides whether that is enough.
    set_map_memory(stairs.x, stairs.y, 82, 7);
    mark_map_seen(stairs.x, stairs.y);
    current_options.target_oos = false;
    EXPECT_FALSE(find_next_target_cell(player_pos(), cell, +1, cell_has_feature_to_target, '>', true));
    current_options.target_oos = true;
    ASSERT_TRUE(find_next_target_cell(player_pos(), cell, +1, cell_has_feature_to_target, '>', true));
    EXPECT_EQ(cell, stairs);
    // The data is the key of the feature wanted: feature 82 answers to '>' and not to '<'.
    EXPECT_FALSE(find_next_target_cell(player_pos(), cell, +1, cell_has_feature_to_target, '<', true));
}
