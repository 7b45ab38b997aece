// The used-map sets, the builder mask of a placed map, and the entry gates that tags name.
#include "levelgen/placed_map_marks.h"

#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "core/branch.h"
#include "names/feature_names.h"
#include "leveldesign/map_def.h"
#include "levelgen/builder_state.h"
#include "world/player.h"

namespace {

using placed_map_marks = clean_globals;

// Builds a map of 3 by 2 cells with one blank at column 1 of row 1, which leaves five filled
// cells. The caller picks the tags and the rotation.
vault_placement placed(const std::string& tags, int rotation) {
    vault_placement placement;
    placement.map.name = "marked";
    placement.map.tags = tags;
    placement.map.map.append_row("xx.");
    placement.map.map.append_row("x x");
    placement.pos = coord_def(40, 40);
    placement.size = coord_def(3, 2);
    placement.rotation = rotation;
    return placement;
}

// Counts cells across the whole level, so a mark outside the map's own cells also shows. The
// comparison turns any set bit into 1, whatever its value.
int marked_cells(unsigned bit) {
    int n = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            n += (level_build_mask[x][y] & bit) != 0;
    return n;
}

}  // namespace

TEST_F(placed_map_marks, used_names_and_unique_tags_are_recorded) {
    // Both tags that begin with uniq_ are recorded, and minivault between them is passed over.
    record_map_use(placed(" uniq_statue minivault uniq_altar ", -1).map);
    EXPECT_EQ(you.uniq_map_names, (std::set<std::string>{"marked"}));
    EXPECT_EQ(you.uniq_map_tags, (std::set<std::string>{"uniq_statue", "uniq_altar"}));
    // Cleared so that the second call alone decides the result: allow_dup must keep the name from
    // being recorded.
    you.uniq_map_names.clear();
    record_map_use(placed(" allow_dup ", -1).map);
    EXPECT_TRUE(you.uniq_map_names.empty());
}

TEST_F(placed_map_marks, the_mask_covers_the_filled_cells_and_the_tags_add_their_bits) {
    // Bits named in neither list are not checked, such as BMASK_NO_SECRET_DOORS in the second row.
    struct row {
        const char* tags;
        unsigned present, absent;
    };
    const row rows[] = {
        {" ", BMASK_VAULT | BMASK_NO_SECRET_DOORS | BMASK_OPAQUE, BMASK_NO_MONSTERS | BMASK_NO_ITEMS},
        {" transparent no_monster_gen no_item_gen no_pool_fixup ",
         BMASK_VAULT | BMASK_NO_MONSTERS | BMASK_NO_ITEMS | BMASK_NO_POOL_FIXUP, BMASK_OPAQUE},
    };
    for (int rotation : {-1, 0, 3}) {
        for (const row& r : rows) {
            SCOPED_TRACE(testing::Message() << "tags '" << r.tags << "' rotation " << rotation);
            // Each case uses the same position, so marks from the case before would otherwise be
            // counted again.
            reset_builder_state();
            const vault_placement placement = placed(r.tags, rotation);
            register_placed_map(placement);
            // Visits one bit at a time by doubling, up to and including BMASK_OPAQUE. A bit above
            // that one would go untested.
            for (unsigned bit = 1; bit <= BMASK_OPAQUE; bit <<= 1) {
                SCOPED_TRACE(bit);
                if (r.present & bit) {
                    EXPECT_EQ(marked_cells(bit), 5);  // the blank is not the map's
                }
                if (r.absent & bit) {
                    EXPECT_EQ(marked_cells(bit), 0);
                }
            }
            // The region turns map cells into level cells for any rotation, so the same two checks
            // serve them all: (1, 1) is the blank and (2, 1) is the wall beside it.
            const hex_region region = placement.region();
            EXPECT_EQ(level_build_mask(region.to_global(1, 1).cell), 0);
            EXPECT_NE(level_build_mask(region.to_global(2, 1).cell), 0);
        }
    }
}

TEST_F(placed_map_marks, entry_tags_name_their_gates) {
    struct row {
        const char* tags;
        int feature;
    };
    // Floor is the answer when no tag names a gate. Branch names match in either case, as both
    // spellings of orc show. In the row with two entry tags the one written first, for the vaults,
    // gives the result, and minivault before it is ignored.
    const row rows[] = {
        {" lab_entry ", feat::enter_labyrinth},
        {" bzr_entry ", feat::enter_portal_vault},
        {" hell_entry ", 71},
        {" pan_entry ", 99},
        {" abyss_entry ", feat::enter_abyss},
        {" Lab_entry ", feat::floor},  // the five named gates are lower case only
        {" orc_entry ", branches[BRANCH_ORCISH_MINES].entry_stairs},
        {" ORC_entry ", branches[BRANCH_ORCISH_MINES].entry_stairs},
        {" minivault Vault_entry lair_entry ", branches[BRANCH_VAULTS].entry_stairs},
        {" d_entry ", feat::floor},  // the Dungeon has no entrance
        {" nowhere_entry lab ", feat::floor},
        {"", feat::floor},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.tags);
        EXPECT_EQ(entry_feature_for_tags(r.tags), r.feature);
    }
}
