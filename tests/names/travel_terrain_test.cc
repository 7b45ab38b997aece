/*
 * Covers two travel settings kept in globals: the table that says which features may be walked
 * over, and the list of items left out of stashes. Refreshing and forbidding both write to the
 * same table, and a forbidden entry outlasts later changes until the table is initialised again.
 * The tests therefore initialise the table or clear the list before use.
 */
#include "names/travel_terrain.h"

#include <gtest/gtest.h>

#include "world/item_record.h"
#include "travel/stash_filter.h"

TEST(travel_terrain, defaults_and_forbidden_features) {
    init_travel_terrain_table();
    for (int f : {3, 65, 67, 68, 71, 72, 78, 80, 89, 92, 101, 110, 123, 130, 143, 160, 161, 180, 193, 200, 210})
        EXPECT_TRUE(feature_is_traversable(f)) << f;
    for (int f : {0, 1, 5, 61, 62, 75, 76, 77, 90, 102, 124, 150, 194, 211, 255})
        EXPECT_FALSE(feature_is_traversable(f)) << f;

    EXPECT_EQ(forbid_terrain_by_name("avoid shallow water please"), 65);
    // The text names two features, but one call forbids a single one, here 62.
    EXPECT_EQ(forbid_terrain_by_name("deep water, shallow water"), 62);
    EXPECT_EQ(forbid_terrain_by_name("lava"), -1);
    EXPECT_EQ(travel_terrain_table[65], TRAVEL_FORBIDDEN);
    EXPECT_FALSE(feature_is_traversable(65));

    // Feature 62 was forbidden just above, so making it traversable has no effect, while 61 was
    // merely closed and does open.
    set_terrain_passability(62, TRAVEL_TRAVERSABLE);
    set_terrain_passability(61, TRAVEL_TRAVERSABLE);
    EXPECT_EQ(travel_terrain_table[62], TRAVEL_FORBIDDEN);
    EXPECT_TRUE(feature_is_traversable(61));

    init_travel_terrain_table();
    EXPECT_TRUE(feature_is_traversable(65));
    EXPECT_FALSE(feature_is_traversable(61));

    EXPECT_EQ(feature_travel_cost(65), 2);
    EXPECT_EQ(feature_travel_cost(3), 2);
    EXPECT_EQ(feature_travel_cost(76), 3);
    EXPECT_EQ(feature_travel_cost(67), 1);
}

TEST(stash_filter, entries_by_class_and_kind) {
    stash_filter_list.clear();
    stash_filter_parse(" 4:21\t");
    // An entry without a kind covers the whole class, which is why a corpse of kind 7 is excluded
    // below.
    stash_filter_parse("14");
    stash_filter_parse("6:300");  // the kind keeps its low 8 bits
    ASSERT_EQ(stash_filter_list.size(), 3u);
    // 300 is 256 + 44, so the stored kind is 44.
    EXPECT_EQ(stash_filter_list[2].kind, 300 & 0xFF);

    item_record chunk;
    chunk.item_class = ICLASS_FOOD;
    chunk.kind = 21;
    item_record bread = chunk;
    bread.kind = 3;
    item_record corpse;
    corpse.item_class = ICLASS_CORPSE;
    corpse.kind = 7;
    EXPECT_TRUE(stash_filter_excludes(chunk));
    EXPECT_FALSE(stash_filter_excludes(bread));
    EXPECT_TRUE(stash_filter_excludes(corpse));
    stash_filter_list.clear();
}

TEST(travel_terrain, refresh_follows_the_movement_and_keeps_forbidden_entries) {
    struct row {
        travel_movement movement;
        bool deep, lava, trap;
    };
    // The first flag opens deep water alone; the second opens deep water, lava and the trap by
    // itself.
    const row rows[] = {
        {{false, false}, false, false, false},
        {{true, false}, true, false, false},
        {{false, true}, true, true, true},
        {{true, true}, true, true, true},
    };
    for (const row& r : rows) {
        init_travel_terrain_table();
        refresh_travel_terrain(r.movement);
        EXPECT_EQ(feature_is_traversable(62), r.deep);
        EXPECT_EQ(feature_is_traversable(61), r.lava);
        EXPECT_EQ(feature_is_traversable(75), r.trap);
        EXPECT_TRUE(feature_is_traversable(67));
    }
    // Forbidding comes before the refresh because a movement with both flags would otherwise open
    // 62.
    forbid_terrain_by_name("deep water");
    refresh_travel_terrain(travel_movement{true, true});
    EXPECT_EQ(travel_terrain_table[62], TRAVEL_FORBIDDEN);
    init_travel_terrain_table();
}
