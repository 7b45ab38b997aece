/*
 * Checks how a new item gets its pack slot and how the pack's quantities, burden and equipment
 * stay in step when items are added or used up. The slot tests fill chosen slots with potions and
 * then ask for a free one, first with the wish and direction given directly and then with both
 * taken from the Lua hook and the option. The later tests work on one wielded stack and on the
 * walk over used slots.
 */
#include "items/pack_items.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "items/pack_equipment.h"
#include "level_fixture.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"

namespace {

class pack_items : public level_fixture {
protected:
    // The hook lives in the global Lua state, so without this it would go on choosing slots in
    // later tests.
    ~pack_items() override { user_lua.run_lua_string("c_assign_invletter = nil", "clear"); }

    static void fill(std::initializer_list<int> slots) {
        for (int slot : slots) {
            item_record& item = you.inventory[slot];
            item.item_class = ICLASS_POTION;
            item.quantity = 1;
            item.x = -1;
            item.y = -1;
            // An item in the pack has x and y of -1 and its own slot in link.
            item.link = static_cast<short>(slot);
        }
    }

    static item_record new_potion() {
        item_record item;
        item.item_class = ICLASS_POTION;
        item.quantity = 1;
        return item;
    }
};

}  // namespace

TEST_F(pack_items, slot_choice_by_wish_letter_and_direction) {
    struct row {
        const char* name;
        std::initializer_list<int> used;
        int wish;
        short letter;
        bool backward;
        int slot;
    };
    // A wish of -1 means none, and the letter 'd' stands for slot 3. Going backward, the slot
    // above the highest used one is taken, so 25 gives 26; with 51 used there is none above, and
    // the search goes down to 50.
    const row rows[] = {
        {"forward takes the lowest", {0, 1, 3}, -1, 0, false, 2},
        {"a free wish wins", {0, 1}, 40, 'd', true, 40},
        {"a used wish falls back to the letter", {0, 40}, 40, 'd', false, 3},
        {"a used letter falls back", {0, 3}, -1, 'd', false, 1},
        {"backward goes above the highest used", {0, 1, 2, 3, 4, 25}, -1, 0, true, 26},
        {"backward with the last used goes below it", {0, 51}, -1, 0, true, 50},
        {"wish -2 skips backward", {0, 25}, -2, 0, true, 1},
        {"backward on an empty pack takes a", {}, -1, 0, true, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        for (item_record& item : you.inventory)
            item.reset();
        fill(r.used);
        item_record item = new_potion();
        item.pack_letter = r.letter;
        EXPECT_EQ(find_free_pack_slot_for_wish(item, r.wish, r.backward), r.slot);
    }
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        fill({slot});
    // A full pack gives -1, which callers have to check before using the result as an index.
    EXPECT_EQ(find_free_pack_slot_for_wish(new_potion(), -1, false), -1);
    EXPECT_EQ(count_pack_items(), ENDOFPACK);
}

TEST_F(pack_items, the_lua_hook_and_the_option_choose_the_slot) {
    fill({0, 1, 2, 3, 4, 25});
    current_options.assign_item_slot = 0;
    EXPECT_EQ(find_free_pack_slot(new_potion()), 5);
    current_options.assign_item_slot = 1;
    EXPECT_EQ(find_free_pack_slot(new_potion()), 26);

    ASSERT_EQ(user_lua.run_lua_string("function c_assign_invletter(item) return 30 end", "hook"), 0);
    EXPECT_EQ(find_free_pack_slot(new_potion()), 30);
    ASSERT_EQ(user_lua.run_lua_string("function c_assign_invletter(item) return -2 end", "hook"), 0);
    // The option still asks for backward, which would give 26; the hook's -2 overrides it and the
    // lowest free slot is taken.
    EXPECT_EQ(find_free_pack_slot(new_potion()), 5);
    // A failing hook is no wish.
    ASSERT_EQ(user_lua.run_lua_string("function c_assign_invletter(item) error('no') end", "hook"), 0);
    EXPECT_EQ(find_free_pack_slot(new_potion()), 26);
}

TEST_F(pack_items, using_up_the_wielded_weapon_leaves_the_player_empty_handed) {
    item_record& sword = you.inventory[2];
    sword.item_class = ICLASS_WEAPON;
    sword.kind = WPN_LONG_SWORD;
    sword.quantity = 2;
    sword.x = -1;
    sword.y = -1;
    sword.link = 2;
    you.equipment[EQ_WEAPON] = 2;
    EXPECT_EQ(pack_item_equip_slot(sword), EQ_WEAPON);

    increase_pack_item_quantity(2, 1);
    EXPECT_EQ(sword.quantity, 3);
    EXPECT_TRUE(you.wield_change);
    EXPECT_GT(you.burden, 0);
    // Returns true only when the stack is used up: 3 - 2 leaves one sword, still wielded, and no
    // message.
    EXPECT_FALSE(decrease_pack_item_quantity(2, 2));
    EXPECT_EQ(sword.quantity, 1);
    EXPECT_TRUE(printed().empty());

    EXPECT_TRUE(decrease_pack_item_quantity(2, 1));
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
    // The reference names the slot rather than a copy, so it can still be read after the item is
    // gone.
    EXPECT_FALSE(item_record_in_use(sword));
    EXPECT_EQ(you.burden, 0);
    ASSERT_FALSE(printed().empty());
    EXPECT_EQ(printed().back(), "You are now empty-handed.");
}

TEST_F(pack_items, visiting_skips_free_slots) {
    fill({3, 9});
    std::vector<int> seen;
    // The link equals the slot, so the list shows both which slots were visited and in what order.
    for_each_pack_item([&](item_record& item) { seen.push_back(item.link); });
    EXPECT_EQ(seen, (std::vector<int>{3, 9}));
}
