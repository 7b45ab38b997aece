/*
 * Checks that unlinking or destroying a level item leaves everything that referred to it
 * consistent. A grid cell holds the index of its top item, each item links to the one below, and
 * NO_ITEM ends the chain; an item may instead sit in a monster's inventory slot. These tables are
 * global, so the fixture wipes them before and after each test.
 */
#include "items/level_item_removal.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>

#include "world/level_state.h"
#include "world/item_record.h"
#include "world/monster.h"

namespace {

class level_item_removal : public testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear() {
        current_level.item_grid.init(NO_ITEM);
        for (item_record& item : current_level.items)
            item.reset();
        for (monsters& m : current_level.mons)
            m = monsters();
    }

    // Items top to bottom on cell (x, y).
    static void stack(int x, int y, std::initializer_list<int> chain) {
        // Works from the bottom up so that each link can name the slot beneath it: {3, 7, 9} links
        // 9 to NO_ITEM, 7 to 9 and 3 to 7, then makes 3 the head. A chain already on the cell is
        // replaced.
        int below = NO_ITEM;
        for (auto it = std::rbegin(chain); it != std::rend(chain); ++it) {
            item_record& item = current_level.items[*it];
            item.item_class = ICLASS_SCROLL;
            item.quantity = 1;
            item.x = static_cast<short>(x);
            item.y = static_cast<short>(y);
            item.link = static_cast<short>(below);
            below = *it;
        }
        current_level.item_grid[x][y] = below;
    }
};

}  // namespace

TEST_F(level_item_removal, unlinking_keeps_the_rest_of_the_chain) {
    stack(20, 30, {3, 7, 9});
    // Removing the middle item joins 3 directly to 9, while 7 loses its position and link.
    unlink_level_item(7);
    EXPECT_EQ(current_level.item_grid[20][30], 3);
    EXPECT_EQ(current_level.items[3].link, 9);
    EXPECT_EQ(current_level.items[7].x, 0);
    EXPECT_EQ(current_level.items[7].link, NO_ITEM);

    destroy_level_item(3, false);
    EXPECT_EQ(current_level.item_grid[20][30], 9);
    EXPECT_FALSE(item_record_in_use(current_level.items[3]));
    EXPECT_EQ(current_level.items[3].item_class, ICLASS_NONE);
}

TEST_F(level_item_removal, an_item_nobody_knows_stays_where_it_is) {
    stack(20, 30, {3});
    // The stray has the cell's coordinates but no link leads to it. Unlinking finds items through
    // the chain, so it changes neither the stray nor item 3.
    item_record& stray = current_level.items[5];
    stray.item_class = ICLASS_GOLD;
    stray.quantity = 10;
    stray.x = 20;
    stray.y = 30;
    unlink_level_item(5);
    EXPECT_EQ(stray.x, 20);
    EXPECT_EQ(current_level.items[3].link, NO_ITEM);

    // Free records, NO_ITEM and indices off the table are ignored.
    destroy_level_item(NO_ITEM, false);
    destroy_level_item(-1, false);
    destroy_level_item(40, false);
    EXPECT_EQ(current_level.item_grid[20][30], 3);
}

TEST_F(level_item_removal, a_carried_item_leaves_its_monster) {
    monsters& orc = current_level.mons[2];
    orc.type = 14;
    orc.inventory[MSLOT_WEAPON] = 11;
    // The club lies on no cell, so the monster's slot is the only reference to it; left uncleared,
    // that slot would name a freed record.
    item_record& club = current_level.items[11];
    club.item_class = ICLASS_WEAPON;
    club.quantity = 1;
    destroy_level_item(11, false);
    EXPECT_EQ(orc.inventory[MSLOT_WEAPON], NO_ITEM);
    EXPECT_FALSE(item_record_in_use(club));
}
