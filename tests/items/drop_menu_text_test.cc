/*
 * Checks the sort order and the header text of the drop menu against a pack of three potions, a
 * wielded sword and a worn robe. The header is built from the menu's current selection, so the
 * checks follow the selecting step by step and depend on its order.
 */
#include "items/drop_menu_text.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "level_fixture.h"
#include "player/player_burden.h"
#include "ui/inv_menu.h"

namespace {

class drop_menu_text : public level_fixture {
protected:
    drop_menu_text() {
        you.strength = 12;
        pack_item(0, ICLASS_POTION, POT_HEALING, 3);
        pack_item(1, ICLASS_WEAPON, WPN_LONG_SWORD, 1);
        pack_item(2, ICLASS_ARMOUR, ARM_ROBE, 1);
        you.equipment[EQ_WEAPON] = 1;
        you.equipment[EQ_BODY_ARMOUR] = 2;
    }

    // Writes the slot directly and leaves you.burden alone, so a test that reads weights sets the
    // burden itself.
    static void pack_item(int slot, item_class_type item_class, int kind, int quantity) {
        item_record& item = you.inventory[slot];
        item.item_class = item_class;
        item.kind = static_cast<unsigned char>(kind);
        item.quantity = static_cast<short>(quantity);
        item.x = -1;
        item.y = -1;
        item.link = static_cast<short>(slot);
    }

    // Owned by the menu.
    InvEntry* add_line(InvMenu& menu, int slot) {
        InvEntry* entry = new InvEntry(you.inventory[slot]);
        menu.add_entry(entry);
        return entry;
    }
};

}  // namespace

TEST_F(drop_menu_text, unequipped_items_come_first_then_equipment_by_slot) {
    EXPECT_TRUE(drop_menu_order(0, 1));
    EXPECT_FALSE(drop_menu_order(1, 0));
    EXPECT_TRUE(drop_menu_order(1, 2));   // weapon before body armour
    // Slot 5 is not equipped either, so the two go by pack slot.
    EXPECT_TRUE(drop_menu_order(0, 5));
    // By equipment slot, not pack slot: the weapon in slot 9 comes before the armour in 2.
    you.equipment[EQ_WEAPON] = 9;
    EXPECT_TRUE(drop_menu_order(9, 2));
    EXPECT_FALSE(drop_menu_order(2, 9));
}

TEST_F(drop_menu_text, turns_and_weights_of_the_selection) {
    InvMenu menu(MENU_MULTI_SELECT);
    InvEntry* potions = add_line(menu, 0);
    InvEntry* sword = add_line(menu, 1);
    InvEntry* robe = add_line(menu, 2);
    you.burden = 1234;
    const int limit = carrying_capacity(BS_UNENCUMBERED);
    // Masses are in tenths of a unit: 1234 prints as 123.4.
    const std::string limit_text = std::to_string(limit / 10) + "." + std::to_string(limit % 10);

    EXPECT_EQ(drop_menu_turns_text({}), "");
    EXPECT_EQ(drop_menu_weight_text(menu), "(Inv: 123.4/" + limit_text + " aum)");

    // Two of the three potions, so the weight must count the selected number and not the whole
    // stack.
    potions->select(2);
    EXPECT_EQ(drop_menu_turns_text(menu.selected_entries()), " (1 turn)");
    const int left = 1234 - 2 * item_unit_mass(you.inventory[0]);
    EXPECT_EQ(drop_menu_weight_text(menu), "(Inv: 123.4>" + std::to_string(left / 10) + "."
                                               + std::to_string(left % 10) + "/" + limit_text + " aum)");
    sword->select();
    EXPECT_EQ(drop_menu_turns_text(menu.selected_entries()), " (2 turns)");
    robe->select();
    // Worn armour must come off first, so the count becomes a lower bound, written 3+.
    EXPECT_EQ(drop_menu_turns_text(menu.selected_entries()), " (3+ turns)");
    EXPECT_EQ(drop_menu_title(menu, "Drop what?").rfind("[Multidrop] (Inv: ", 0), 0u);

    InvMenu single(MENU_SINGLE_SELECT);
    EXPECT_EQ(drop_menu_title(single, "Drop what?"), "(Inv: 123.4/" + limit_text + " aum) Drop what?");
}
