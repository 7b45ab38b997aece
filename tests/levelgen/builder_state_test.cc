/*
 * Checks the global state that the steps of level building share: its reset, the cell mask, the
 * outcome of the main vault, the level's colours and the colours given to single cells. A test
 * writes the state directly, makes a call and reads the state back. Cell colours have a second
 * part besides the colour grid: set_cell_colour also records the feature it coloured in
 * coloured_cell_features, and that record lasts until a reset or until apply_colour_snapshot has
 * used it.
 */
#include "levelgen/builder_state.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "leveldesign/plain_map_markers.h"
#include "levelgen/level_colours.h"
#include "world/monster_species.h"
#include "ui/message_state.h"

using builder_state = clean_globals;

// Every value set before the call differs from the one expected after it, so a field that the
// reset skips shows up. The chances go back to 9 and 3, not to 0. A new field of the builder's
// state needs a line in both halves.
TEST_F(builder_state, reset_level_starts_a_try_from_rock) {
    current_level.feature_grid[10][10] = dungeon_feature_type{67};
    current_level.colour_grid[10][10] = 4;
    current_level.traps[3].type = 2;
    current_level.items[7].quantity = 5;
    current_level.mons[9].type = 12;
    current_level.monster_grid[4][4] = 9;
    current_level.item_grid[4][4] = 7;
    current_level.shops[2].type = SHOP_WEAPON;
    current_level.cloud_grid[4][4] = 3;
    current_level.markers.add(new map_feature_marker(coord_def(4, 4), dungeon_feature_type{67}));
    placed_vaults.emplace_back();
    level_build_mask[6][6] = BMASK_VAULT;
    level_veto = true;
    vault_chance = 0;
    minivault_chance = 1;
    use_random_vaults = false;
    vault_phase = true;
    areas_before_vaults = 4;
    // Colouring a cell creates the record of coloured features, which the reset has to drop again;
    // a record left over would carry one try's cells into the next.
    set_cell_colour(coord_def(5, 5), 3);

    reset_level();

    EXPECT_EQ(current_level.feature_grid[10][10], 1);
    EXPECT_EQ(current_level.colour_grid[10][10], 0);
    EXPECT_EQ(current_level.traps[3].type, TRAP_NONE);
    EXPECT_EQ(current_level.items[7].quantity, 0);
    EXPECT_EQ(current_level.mons[9].type, -1);
    EXPECT_EQ(current_level.monster_grid[4][4], NO_MONSTER);
    EXPECT_EQ(current_level.item_grid[4][4], NO_ITEM);
    EXPECT_EQ(current_level.shops[2].type, SHOP_NONE);
    EXPECT_EQ(current_level.cloud_grid[4][4], 3);  // clouds are not the builder's
    EXPECT_EQ(current_level.markers.size(), 0);
    EXPECT_TRUE(placed_vaults.empty());
    EXPECT_EQ(level_build_mask[6][6], 0);
    EXPECT_FALSE(level_veto);
    EXPECT_EQ(vault_chance, 9);
    EXPECT_EQ(minivault_chance, 3);
    EXPECT_TRUE(use_random_vaults);
    EXPECT_FALSE(vault_phase);
    EXPECT_EQ(areas_before_vaults, 0);
    EXPECT_EQ(coloured_cell_features, nullptr);
}

TEST_F(builder_state, the_mask_allows_what_it_does_not_mark) {
    // A cell is refused when it has at least one of the bits asked about. Asking for no secret
    // doors or opaque fails here on the first bit alone, asking with 0 passes, and cell (9, 8)
    // passes because x and y are not interchangeable.
    level_build_mask[8][9] = BMASK_VAULT | BMASK_NO_SECRET_DOORS;
    EXPECT_TRUE(map_mask_allows(coord_def(8, 9), 0));
    EXPECT_FALSE(map_mask_allows(coord_def(8, 9), BMASK_VAULT));
    EXPECT_FALSE(map_mask_allows(coord_def(8, 9), BMASK_NO_SECRET_DOORS | BMASK_OPAQUE));
    EXPECT_TRUE(map_mask_allows(coord_def(8, 9), BMASK_NO_ITEMS));
    EXPECT_TRUE(map_mask_allows(coord_def(9, 8), BMASK_VAULT));
    reset_builder_state();
    EXPECT_TRUE(map_mask_allows(coord_def(8, 9), BMASK_VAULT));
}

TEST_F(builder_state, the_main_vault_result_ends_vaults_or_vetoes) {
    EXPECT_TRUE(note_main_vault_result(true));
    EXPECT_EQ(vault_chance, 0);
    EXPECT_FALSE(level_veto);
    // Put back to 9 so that the last check can tell that a failed vault leaves the chance as it
    // was.
    vault_chance = 9;
    EXPECT_FALSE(note_main_vault_result(false));
    EXPECT_TRUE(level_veto);
    EXPECT_EQ(vault_chance, 9);
}

TEST_F(builder_state, placements_give_their_regions) {
    vault_placement placement;
    // A placement starts with -1 for position and rotation. The region takes its origin, size and
    // orientation straight from the placement, so the unset rotation comes through as -1.
    EXPECT_EQ(placement.pos, coord_def(-1, -1));
    EXPECT_EQ(placement.rotation, -1);
    placement.pos = coord_def(10, 20);
    placement.size = coord_def(5, 3);
    const hex_region r = placement.region();
    EXPECT_EQ(r.origin, coord_def(10, 20));
    EXPECT_EQ(r.size, coord_def(5, 3));
    EXPECT_EQ(r.orientation, -1);
}

TEST_F(builder_state, level_colours_by_place) {
    // Slot 9 holds species 31 with colour 12, which becomes the floor. Slot 8 holds species 30
    // with colour 0, and the rock gets 7 in its place, as colour_or_lightgrey(0) does.
    monster_colour_table[30] = 0;
    monster_colour_table[31] = 12;
    current_level.pandemonium_monsters[8] = 30;
    current_level.pandemonium_monsters[9] = 31;
    struct row {
        const char* name;
        level_colour_place place;
        int floor;
        int rock;
    };
    const branch_info& lair = branches[BRANCH_LAIR];
    // The bazaar rows differ in the fourth value alone, which moves the floor from 1 to 4. The Vav
    // rows differ in the last value alone: 1, 3 and 5 give three pairs of colours. A portal of
    // another name takes the colours of its branch.
    const row rows[] = {
        {"Pandemonium", {LEVEL_PANDEMONIUM, 0, "", 30, 1}, 12, 7},
        {"Abyss", {LEVEL_ABYSS, 0, "", 30, 1}, 12, 7},
        {"labyrinth", {LEVEL_LABYRINTH, 0, "", 9, 1}, 7, 6},
        {"bazaar", {LEVEL_PORTAL_VAULT, 0, "bazaar", 4, 1}, 1, 14},
        {"bazaar deeper", {LEVEL_PORTAL_VAULT, 0, "bazaar", 5, 1}, 4, 14},
        {"other portal", {LEVEL_PORTAL_VAULT, BRANCH_LAIR, "sewer", 5, 1}, lair.floor_colour,
         lair.rock_colour},
        {"Lair", {LEVEL_DUNGEON, BRANCH_LAIR, "", 10, 2}, lair.floor_colour, lair.rock_colour},
        {"Vav 1", {LEVEL_DUNGEON, BRANCH_VAV, "", 20, 1}, 7, 7},
        {"Vav 3", {LEVEL_DUNGEON, BRANCH_VAV, "", 20, 3}, 1, 9},
        {"Vav 5", {LEVEL_DUNGEON, BRANCH_VAV, "", 20, 5}, 5, 13},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Cleared for each row, so that colours left by the row before cannot pass for this one's.
        current_level.floor_colour = current_level.rock_colour = 0;
        set_level_colours(r.place);
        EXPECT_EQ(current_level.floor_colour, r.floor);
        EXPECT_EQ(current_level.rock_colour, r.rock);
    }
    for (int b = 0; b < NUM_BRANCHES; ++b) {
        // Left out because its colours follow the depth within the branch and not just the branch
        // table.
        if (b == BRANCH_VAV)
            continue;
        SCOPED_TRACE(b);
        set_level_colours(level_colour_place{LEVEL_DUNGEON, b, "", 3, 1});
        EXPECT_EQ(current_level.floor_colour, branches[b].floor_colour);
        EXPECT_EQ(current_level.rock_colour, branches[b].rock_colour);
    }
    EXPECT_EQ(bazaar_floor_colour(5), 1);
    EXPECT_EQ(bazaar_floor_colour(0), 1);
    EXPECT_EQ(colour_or_lightgrey(0), 7);
    EXPECT_EQ(colour_or_lightgrey(2), 2);
}

TEST_F(builder_state, an_odd_vav_depth_keeps_the_branch_colours_and_says_so) {
    headless_console console;
    // Depth 6 has no colours of its own, so the branch's are used and exactly one plain message is
    // logged.
    set_level_colours(level_colour_place{LEVEL_DUNGEON, BRANCH_VAV, "", 20, 6});
    EXPECT_EQ(current_level.floor_colour, branches[BRANCH_VAV].floor_colour);
    EXPECT_EQ(current_level.rock_colour, branches[BRANCH_VAV].rock_colour);
    ASSERT_EQ(messages.history.total(), 1);
    EXPECT_EQ(messages.history.at(0).text, "Odd colouring!");
    EXPECT_EQ(messages.history.at(0).channel, MSGCH_PLAIN);
}

TEST_F(builder_state, map_colours_stay_only_on_the_features_they_were_meant_for) {
    const coord_def kept(20, 20), changed(21, 20), uncoloured(22, 20);
    for (const coord_def& c : {kept, changed, uncoloured})
        current_level.feature_grid(c) = dungeon_feature_type{67};
    // Colour 0 means no colour, so it does not start a record and the pointer stays null.
    set_cell_colour(uncoloured, 0);
    EXPECT_EQ(coloured_cell_features, nullptr);
    set_cell_colour(kept, 5);
    set_cell_colour(changed, 6);
    ASSERT_NE(coloured_cell_features, nullptr);
    EXPECT_EQ((*coloured_cell_features)(changed).feature, 67);

    current_level.feature_grid(changed) = dungeon_feature_type{82};  // a staircase now
    // The recorded feature is compared with the present one. The kept cell is still 67 and keeps
    // colour 5; the changed cell was recorded as 67 but is now 82, so its colour goes back to 0.
    // The record is then dropped.
    apply_colour_snapshot();
    EXPECT_EQ(current_level.colour_grid(kept), 5);
    EXPECT_EQ(current_level.colour_grid(changed), 0);
    EXPECT_EQ(current_level.colour_grid(uncoloured), 0);
    EXPECT_EQ(coloured_cell_features, nullptr);

    {
        // The guard records the cells that already have a colour, here kept with 5, and does the
        // comparison when it goes out of scope. The feature must change inside the braces and the
        // colour be read after them.
        colour_snapshot_guard guard;
        EXPECT_EQ((*coloured_cell_features)(kept).colour, 5);
        current_level.feature_grid(kept) = dungeon_feature_type{3};
    }
    EXPECT_EQ(current_level.colour_grid(kept), 0);
}
