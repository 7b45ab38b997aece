// Fix-ups after terrain changes in play: the nearest-cell search, items swallowed or kept,
// special features moved aside, and the player on the changed cell.
#include "player/terrain_change.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "world/player.h"
#include "view/view_drawing.h"
#include "../support/walking_level.h"

namespace {

// The player starts in the top row of the room, so rock lies directly next to the start and the
// nearest search has a target at distance 1.
class terrain_change_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#######",
              "#.@...#",
              "#.....#",
              "#######"});
    }
    // Feature 1 is the rock that the '#' cells become.
    static bool is_rock(const coord_def& c) { return current_level.feature_grid(c) == 1; }
};

TEST_F(terrain_change_test, the_nearest_search_skips_the_start_and_finds_nothing_as_origin) {
    const coord_def start = you.grid_pos;
    const coord_def rock = find_nearest_position(start, is_rock, nullptr);
    EXPECT_TRUE(is_rock(rock));
    // Distance is the larger of the two coordinate differences, so a diagonal neighbour also
    // counts as 1.
    EXPECT_EQ(std::max(std::abs(rock.x - start.x), std::abs(rock.y - start.y)), 1);
    // The search never looks within 2 cells of an edge: a target only there is never found.
    EXPECT_EQ(find_nearest_position(start, [](const coord_def& c) { return c.x == 0; }, nullptr),
              coord_def(0, 0));
}

TEST_F(terrain_change_test, lava_keeps_the_orb_and_swallows_the_rest_with_a_sizzle) {
    const hex_pos cell = beside(hex_dir_east);
    put_item(cell, ICLASS_SCROLL, 1);
    put_item(cell, ICLASS_ORB, 0);
    on_terrain_changed(cell.cell, feat_lava, true, false, false);
    EXPECT_EQ(feature_at(cell), feat_lava);
    EXPECT_EQ(items_at(cell), 0);
    EXPECT_EQ(said(), "You hear a sizzling splash.");
    int orbs = 0;
    // The orb's new cell is not fixed, so the whole item table is searched; finding exactly one
    // shows that it was moved, neither lost nor doubled.
    for (const item_record& item : current_level.items)
        orbs += item.quantity > 0 && item.item_class == ICLASS_ORB;
    EXPECT_EQ(orbs, 1);
    EXPECT_EQ(count_features(feat_lava), 1);
}

TEST_F(terrain_change_test, keep_items_moves_the_whole_stack_aside) {
    const hex_pos cell = beside(hex_dir_east);
    put_item(cell, ICLASS_SCROLL, 1);
    put_item(cell, ICLASS_POTION, 2);
    // With the last argument true nothing is destroyed: both items leave the cell before it
    // becomes rock, and no message is printed.
    on_terrain_changed(cell.cell, 1, false, false, true);
    EXPECT_EQ(items_at(cell), 0);
    EXPECT_EQ(said(), "");
    int kept = 0;
    for (const item_record& item : current_level.items)
        kept += item.quantity > 0;
    EXPECT_EQ(kept, 2);
}

TEST_F(terrain_change_test, a_preserved_altar_moves_to_free_floor) {
    const hex_pos cell = beside(hex_dir_east);
    set_feature(cell, 180);
    on_terrain_changed(cell.cell, feat_floor, false, true, false);
    EXPECT_EQ(feature_at(cell), feat_floor);
    // The cell itself is now floor, so the one altar counted must stand somewhere else.
    EXPECT_EQ(count_features(180), 1);
}

TEST_F(terrain_change_test, the_player_on_a_cell_turned_to_deep_water_falls_in_unless_flying) {
    you.duration[DURATION_LEVITATION] = 10;
    on_terrain_changed(you.grid_pos, feat_deep, true, false, false);
    EXPECT_EQ(said(), "");
    // The cell is already deep water from the first call. Only the levitation changes, so the
    // second call shows that this alone decides the fall.
    you.duration[DURATION_LEVITATION] = 0;
    // Saved beforehand, because scrambling free changes `you.grid_pos` during the call.
    const coord_def start = you.grid_pos;
    draw_view_window(true, false);
    on_terrain_changed(start, feat_deep, true, false, false);
    EXPECT_EQ(said(), "You fall into the water!|You manage to scramble free!");
    EXPECT_NE(you.grid_pos, start);
    EXPECT_EQ(feature_at(here()), feat_floor);
}

}  // namespace
