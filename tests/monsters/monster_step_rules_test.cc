// The step checker's quick answer for cells without a cloud or a trap, against its full check.
#include "monsters/monster_step_rules.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/monster_level.h"
#include "core/hex_region.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_turn.h"
#include "names/feature_names.h"
#include "world/monster_type_ids.h"

namespace {

class monster_step_rules_test : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        monster_has_moved.init(false);
    }
    void TearDown() override {
        monster_has_moved.init(false);
        monster_level::TearDown();
    }
};

// Round the mover: open floor, empty and held by allies weaker, as strong, moved, charmed and of
// another kind, and a foe; then rock, shallow and deep water, lava and a door. Whatever the
// kind and the lowest feature, the quick answer is the full one, and an empty cell of open floor
// needs no look at all.
TEST_F(monster_step_rules_test, the_quick_answer_for_quiet_cells_is_the_full_check) {
    const int movers[] = {MONS_ORC, MONS_BORING_BEETLE, MONS_WATER_ELEMENTAL, MONS_FIRE_ELEMENTAL,
                          MONS_WANDERING_MUSHROOM, MONS_BIG_FISH, MONS_KILLER_BEE};
    const int lowest_features[] = {feat::floor - 1, feat::shallow_water, 31};
    const coord_def start(30, 30);
    const hex_pos here(start);
    for (const int type : movers)
        for (const int lowest : lowest_features)
            for (int layout = 0; layout < 2; ++layout) {
                SCOPED_TRACE(testing::Message() << type << " " << lowest << " " << layout);
                clear_level(feat::floor);
                monster_has_moved.init(false);
                monsters& mover = make(0, type, start);
                mover.hit_dice = 5;
                int slot = 1;
                for (const hex_vec& d : hex_ring(1, 0)) {
                    const coord_def cell = (here + d).cell;
                    if (layout == 1) {
                        const int features[] = {feat::rock_wall, feat::shallow_water, feat::deep_water, feat::lava,
                                                feat::closed_door, feat::floor};
                        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(features[slot - 1]);
                        ++slot;
                        continue;
                    }
                    if (slot == 6) {
                        ++slot;
                        continue;
                    }
                    monsters& other = make(slot, slot == 5 ? MONS_GOBLIN : type, cell);
                    other.hit_dice = slot == 1 ? 2 : 5;
                    if (slot == 2)
                        monster_has_moved[slot] = true;
                    if (slot == 3)
                        other.attitude = ATT_FRIENDLY;
                    if (slot == 4)
                        monster_add_enchantment(other, monster_enchantment(ench_charm, 0, ench_source_other, 50));
                    ++slot;
                }
                monster_step_checker checker(mover, lowest);
                for (const hex_vec& d : hex_ring(1, 0)) {
                    const coord_def cell = (here + d).cell;
                    const int feature = current_level.feature_grid(cell);
                    const int occupant = current_level.monster_grid(cell);
                    SCOPED_TRACE(testing::Message() << d << " feature " << feature << " occupant " << occupant);
                    const bool full = monster_can_move_to(mover, lowest, d, false);
                    EXPECT_EQ(checker.can_move_to_quiet_cell(cell, feature, occupant), full);
                    if (checker.open_floor(feature) && occupant == NO_MONSTER) {
                        EXPECT_TRUE(full);
                    }
                }
            }
}

// The mover's side is its slot's: a copy outside the array has none, so the ally ahead, which
// blocks the mover in its slot, is no ally of the copy, and only a look just checking stops at it.
TEST_F(monster_step_rules_test, a_mover_outside_the_array_is_no_ones_ally) {
    const coord_def start(30, 30);
    for (const bool charmed : {false, true}) {
        SCOPED_TRACE(charmed);
        clear_level(feat::floor);
        monsters& mover = make(0, MONS_ORC, start);
        monsters& ally = make(1, MONS_ORC, (hex_pos(start) + hex_dir_east).cell);
        mover.hit_dice = ally.hit_dice = 5;
        if (charmed) {
            for (monsters* m : {&mover, &ally})
                monster_add_enchantment(*m, monster_enchantment(ench_charm, 0, ench_source_other, 50));
        }
        const monsters copy = mover;
        EXPECT_FALSE(monster_can_move_to(mover, feat::floor, hex_dir_east, false));
        EXPECT_TRUE(monster_can_move_to(mover, feat::floor, hex_dir_east, true));
        EXPECT_TRUE(monster_can_move_to(copy, feat::floor, hex_dir_east, false));
        EXPECT_FALSE(monster_can_move_to(copy, feat::floor, hex_dir_east, true));
    }
}

}  // namespace
