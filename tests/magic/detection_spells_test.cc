/*
 * Casts the spells that find monsters, items and traps on a prepared floor level and reads the
 * results back from the map memory, the feature grid and the trap table. The fixture empties the
 * trap table before each test, and a helper plants hidden traps in it. The monster test repeats
 * over many seeds, while the trap test places its traps where the random range cannot matter.
 */
#include "magic/detection_spells.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "core/hex_geometry.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "names/feature_names.h"
#include "player/trap_effects.h"
#include "spell_floor_level.h"
#include "world/map_memory.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int free_trap_slot = 100;

class detection_spells : public spell_floor_level {
protected:
    void SetUp() override {
        spell_floor_level::SetUp();
        for (trap_record& trap : current_level.traps)
            trap = trap_record{0, 0, free_trap_slot};
    }
    // A trap lives in two places that must agree: the table holds its real type, while the grid
    // shows only the undiscovered feature.
    static void put_hidden_trap(int slot, const coord_def& cell, int type) {
        current_level.traps[slot] = trap_record{static_cast<unsigned char>(cell.x), static_cast<unsigned char>(cell.y), type};
        current_level.feature_grid(cell) = feat::undiscovered_trap;
    }
};

TEST_F(detection_spells, fuzz_radius_and_chance_by_power) {
    struct row {
        int power, radius, chance;
    };
    // The rows straddle power 50, where the radius drops from 2 to 1, and show the chance held at
    // 100 for powers of 1 or less and at 10 for powers 60 and 200.
    const row rows[] = {{-5, 2, 100}, {0, 2, 100}, {1, 2, 100}, {49, 2, 27}, {50, 1, 26}, {60, 1, 10}, {200, 1, 10}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.power);
        // Neither -1 is an expected value, so an output left unset fails the row.
        int radius = -1;
        int chance = -1;
        detection_fuzz(r.power, radius, chance);
        EXPECT_EQ(radius, r.radius);
        EXPECT_EQ(chance, r.chance);
    }
}

TEST_F(detection_spells, detected_monsters_land_within_the_fuzz_radius) {
    const coord_def cell(60, 55);
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SetUp();
        make(0, MONS_GOBLIN, cell);
        seed_rng(seed);
        cast_detect_creatures(50);
        int marked = 0;
        for (const hex_vec offset : hex_disc(1)) {
            const coord_def c = (hex_pos(cell) + offset).cell;
            if (map_memory_detected_monster(c.x, c.y)) {
                ++marked;
                EXPECT_EQ(map_memory_object(c.x, c.y), 297 + MONS_GOBLIN);
            }
        }
        EXPECT_EQ(marked, 1);
    }
    EXPECT_TRUE(was_printed("You detect creatures!"));
}

TEST_F(detection_spells, a_new_detection_forgets_the_old_monsters) {
    make(0, MONS_GOBLIN, coord_def(60, 55));
    cast_detect_creatures(60);
    // The goblin is taken out of both the grid and the monster table, so a mark found later can
    // only be left over from the first cast.
    current_level.monster_grid[60][55] = NO_MONSTER;
    current_level.mons[0].type = -1;
    cast_detect_creatures(60);
    for (const hex_vec offset : hex_disc(1)) {
        const coord_def c = (hex_pos(60, 55) + offset).cell;
        EXPECT_FALSE(map_memory_detected_monster(c.x, c.y));
    }
}

TEST_F(detection_spells, detect_items_marks_stacks_in_range_away_from_the_edges) {
    const coord_def near(58, 57);
    const coord_def far(55 + 40, 55);
    for (const coord_def& c : {near, far})
        ASSERT_TRUE(copy_item_to_grid(make_item(ICLASS_GOLD, 0), c.x, c.y, 1, false));
    cast_detect_items(0);
    EXPECT_TRUE(was_printed("You detect items!"));
    EXPECT_TRUE(map_memory_detected_item(near.x, near.y));
    EXPECT_EQ(map_memory_object(near.x, near.y), 274);
    EXPECT_FALSE(map_memory_detected_item(far.x, far.y));
}

TEST_F(detection_spells, detect_traps_reveals_hidden_traps_nearer_than_the_range) {
    // Power 0 reaches 8 to 15 cells.
    put_hidden_trap(3, coord_def(55 + 7, 55), TRAP_DART);
    // Distances of 7 and 5 lie under the shortest range and 16 lies over the longest, so the count
    // of 2 holds for any roll.
    put_hidden_trap(4, coord_def(55 - 5, 55), TRAP_TELEPORT);
    put_hidden_trap(5, coord_def(55 + 16, 55), TRAP_DART);
    EXPECT_EQ(detect_traps(0), 2);
    EXPECT_EQ(current_level.feature_grid[62][55], feat::trap_mechanical);
    EXPECT_EQ(current_level.feature_grid[50][55], feat::trap_magical);
    EXPECT_EQ(current_level.feature_grid[71][55], feat::undiscovered_trap);
    EXPECT_EQ(map_memory_object(62, 55), feat::trap_mechanical);
    EXPECT_EQ(current_level.traps[3].x, 62);
    EXPECT_EQ(current_level.traps[3].type, TRAP_DART);
    // Traps already revealed are not counted again, and the third is still out of range.
    EXPECT_EQ(detect_traps(0), 0);
}

}  // namespace
