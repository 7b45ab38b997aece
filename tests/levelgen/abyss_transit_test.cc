// Monsters lost from the Abyss's area: kept ones wait in its transit list, the others are gone.
#include "levelgen/abyss_transit.h"

#include <gtest/gtest.h>

#include "../support/monster_level.h"
#include "core/place.h"
#include "monsters/monster_transit.h"

namespace {

class abyss_transit : public monster_level {
protected:
    void SetUp() override {
        monster_level::SetUp();
        reset_monster_transit_lists();
        you.level_type = LEVEL_ABYSS;
    }
    void TearDown() override {
        reset_monster_transit_lists();
        monster_level::TearDown();
    }
    static std::size_t waiting() {
        const monster_transit_list* list = monster_transit_list_for(level_id(LEVEL_ABYSS));
        return list == nullptr ? 0 : list->size();
    }
};

}  // namespace

// A unique is always kept; an ordinary monster already in the Abyss is not.
TEST_F(abyss_transit, a_lost_monster_waits_only_when_kept_and_its_slot_empties) {
    monsters& lord = make(3, 253, coord_def(50, 50));
    current_level.monster_grid[50][50] = 3;
    monsters& imp = make(4, 220, coord_def(52, 50));
    current_level.monster_grid[52][50] = 4;
    abyss_lose_monster(lord);
    abyss_lose_monster(imp);
    EXPECT_EQ(waiting(), 1u);
    EXPECT_EQ(current_level.mons[3].type, -1);
    EXPECT_EQ(current_level.mons[4].type, -1);
    EXPECT_EQ(current_level.monster_grid[50][50], NO_MONSTER);
    EXPECT_EQ(current_level.monster_grid[52][50], NO_MONSTER);
}

TEST_F(abyss_transit, leaving_the_abyss_copies_the_kept_monsters_and_leaves_the_slots) {
    make(3, 253, coord_def(50, 50));
    make(4, 220, coord_def(52, 50));
    make(5, 253, coord_def(54, 50)).flags |= MF_FOLLOWS_PLAYER;  // comes along instead
    banish_kept_monsters();
    EXPECT_EQ(waiting(), 1u);
    EXPECT_EQ(current_level.mons[3].type, 253);
    EXPECT_EQ(current_level.mons[4].type, 220);
}
