/*
 * Checks two lookups: which traits a monster type has, and which slot of the level's array a
 * monster object occupies. The trait test sends a table of type ids through three traits and
 * through trait numbers that must always answer no. The slot test passes elements of the array and
 * objects held elsewhere, and only their place in memory matters. Neither test changes the level,
 * so their order is free.
 */
#include "monsters/monster_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"

namespace {

TEST(monster_traits, each_list_answers_for_its_own_trait_only) {
    // Type 45 has two traits at once, so the lists may overlap. The last rows, -1 and
    // NUM_MONSTERS, must answer no instead of reading past a list.
    const struct {
        int type;
        bool hide, regenerates, no_wound_text;
    } rows[] = {
        {29, true, false, false},   {45, true, true, false},    {171, true, false, false},
        {8, false, true, false},    {378, false, true, false},  {25, false, false, true},
        {192, false, false, true},  {0, false, false, false},   {377, false, false, false},
        {-1, false, false, false},  {NUM_MONSTERS, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(monster_type_trait(row.type, MTRAIT_HIDE), row.hide);
        EXPECT_EQ(monster_type_trait(row.type, MTRAIT_REGENERATES), row.regenerates);
        EXPECT_EQ(monster_type_trait(row.type, MTRAIT_NO_WOUND_TEXT), row.no_wound_text);
        EXPECT_FALSE(monster_type_trait(row.type, 3));
        EXPECT_FALSE(monster_type_trait(row.type, -1));
    }
}

// The slot is the index in the level's array at both of its ends; a monster held anywhere
// else has none.
TEST(monster_slot, is_the_index_in_the_level_array_and_none_outside_it) {
    EXPECT_EQ(monster_slot_of(current_level.mons[0]), 0);
    EXPECT_EQ(monster_slot_of(current_level.mons[1]), 1);
    EXPECT_EQ(monster_slot_of(current_level.mons[MAX_MONSTERS - 1]), MAX_MONSTERS - 1);
    const monsters on_stack;
    EXPECT_EQ(monster_slot_of(on_stack), -1);
    const auto on_heap = std::make_unique<monsters>();
    EXPECT_EQ(monster_slot_of(*on_heap), -1);
}

}  // namespace
