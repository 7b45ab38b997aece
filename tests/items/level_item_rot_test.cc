/*
 * Checks what elapsed time does to a level: corpses and chunks rot, then vanish or turn into
 * skeletons, and dry fountains fill again. The count left before an item is spent sits in its
 * special field and drops by the elapsed time divided by 20, so starting counts have to be read
 * together with the time passed in.
 */
#include "items/level_item_rot.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "level_fixture.h"
#include "monsters/monster_type_predicates.h"
#include "world/monster_species.h"

namespace {

using level_item_rot = level_fixture;

// The first monster type whose corpse can (or cannot) become a skeleton.
int type_with_skeleton(bool wanted) {
    for (int type = 0; type < NUM_MONSTERS; ++type)
        if (monster_type_has_skeleton(type) == wanted)
            return type;
    // Callers must check for -1 before using the result as a corpse type.
    return -1;
}

// Fills the slot without chaining it to a cell. The reference points into the level's own table,
// so it shows what later calls do to the item.
item_record& corpse(int index, int type, int rot) {
    item_record& item = current_level.items[index];
    item.reset();
    item.item_class = ICLASS_CORPSE;
    item.kind = CORPSE_BODY;
    item.plus = static_cast<short>(type);
    item.special = rot;
    item.quantity = 1;
    return item;
}

}  // namespace

TEST_F(level_item_rot, rot_counts_drop_by_a_twentieth_of_the_time) {
    item_record& body = corpse(1, MONS_ORC, 60);
    rot_level_items(999);
    // 999 / 20 is 49 in whole numbers, and 60 - 49 leaves 11.
    EXPECT_EQ(body.special, 11);
    // Zero or negative time must change nothing; in particular it must not add freshness.
    rot_level_items(0);
    rot_level_items(-50);
    EXPECT_EQ(body.special, 11);
}

TEST_F(level_item_rot, rotten_things_go_or_become_skeletons) {
    const int boned = type_with_skeleton(true);
    const int boneless = type_with_skeleton(false);
    ASSERT_GE(boned, 0);
    ASSERT_GE(boneless, 0);
    item_record& chunk = current_level.items[1];
    chunk.item_class = ICLASS_FOOD;
    chunk.kind = FOOD_CHUNK;
    chunk.quantity = 1;
    chunk.special = 30;
    item_record& body = corpse(2, boned, 30);
    item_record& soft = corpse(3, boneless, 10);
    item_record& skeleton = corpse(4, boned, 5);
    skeleton.kind = CORPSE_SKELETON;
    item_record& fresh = corpse(5, boned, 31);
    stack(50, 50, {1, 2, 3, 4, 5});

    // 600 / 20 takes 30 off each count, so an item that starts at exactly 30 is spent and one at
    // 31 survives with 1. Only a spent body with bones stays on, as a skeleton with a new count of
    // 200.
    rot_level_items(600);
    EXPECT_FALSE(item_record_in_use(chunk));
    EXPECT_EQ(body.kind, CORPSE_SKELETON);
    EXPECT_EQ(body.special, 200);
    EXPECT_EQ(body.colour, 7);
    EXPECT_FALSE(item_record_in_use(soft));
    EXPECT_FALSE(item_record_in_use(skeleton));
    EXPECT_EQ(fresh.special, 1);
    EXPECT_EQ(chain_of(50, 50), (std::vector<int>{2, 5}));
}

TEST_F(level_item_rot, dry_fountains_refill_slowly) {
    current_level.feature_grid[20][20] = static_cast<dungeon_feature_type>(209);
    current_level.feature_grid[21][20] = static_cast<dungeon_feature_type>(203);
    // A single call need not refill a fountain, hence the many long rounds; both starting features
    // must end up as 202.
    for (int round = 0; round < 200; ++round)
        rot_level_items(100000);
    EXPECT_EQ(current_level.feature_grid[20][20], 202);
    EXPECT_EQ(current_level.feature_grid[21][20], 202);
}
