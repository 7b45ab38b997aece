// A seeded game plays the pack: a pile picked up by menu, a weapon wielded, armour worn and
// taken off, a ring put on and removed, three items dropped over turns with an interruption,
// then a save and a restore that keep the pack, its letters and the equipment.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "core/interrupt_request.h"
#include "items/drop_commands.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "names/activity_kinds.h"

namespace {

// Lays the items on the player's cell in this order.
void lay_pile(const std::vector<item_record>& pile) {
    for (const item_record& item : pile)
        ASSERT_TRUE(copy_item_to_grid(item, you.grid_pos.x, you.grid_pos.y, 1, false));
}

int pack_slot_of(int item_class, int kind) {
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        if (item_record_in_use(you.inventory[slot]) && you.inventory[slot].item_class == item_class
            && you.inventory[slot].kind == kind)
            return slot;
    return -1;
}

std::string letter_of(int slot) { return std::string(1, static_cast<char>(slot < 26 ? 'a' + slot : 'A' + slot - 26)); }

struct pack_snapshot {
    std::array<int, ENDOFPACK> classes{};
    std::array<int, ENDOFPACK> letters{};
    std::array<int, NUM_EQUIP> equipment{};

    static pack_snapshot take() {
        pack_snapshot s;
        for (int slot = 0; slot < ENDOFPACK; ++slot) {
            s.classes[slot] = item_record_in_use(you.inventory[slot]) ? you.inventory[slot].item_class : -1;
            // An empty slot's letter means nothing.
            s.letters[slot] = s.classes[slot] == -1 ? 0 : you.inventory[slot].pack_letter;
        }
        for (int eq = 0; eq < NUM_EQUIP; ++eq)
            s.equipment[eq] = you.equipment[eq];
        return s;
    }
    bool operator==(const pack_snapshot&) const = default;
};

}  // namespace

TEST(pack_game, a_pile_is_picked_up_worn_used_and_dropped_and_survives_a_save) {
    game_session game;
    for (item_record& item : you.inventory)
        item.reset();
    you.equipment.init(-1);
    lay_pile({make_item(ICLASS_WEAPON, WPN_MACE), make_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR),
              make_item(ICLASS_JEWELLERY, RING_FIRE), make_item(ICLASS_POTION, POT_HEALING),
              make_item(ICLASS_SCROLL, SCR_IDENTIFY), make_item(ICLASS_FOOD, FOOD_BREAD_RATION)});

    // The first question hands over to the menu, where ',' takes everything.
    game.type(",,,\r");
    EXPECT_TRUE(was_printed("There are several objects here."));
    EXPECT_EQ(current_level.item_grid(you.grid_pos), NO_ITEM);
    const int mace = pack_slot_of(ICLASS_WEAPON, WPN_MACE);
    const int armour = pack_slot_of(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR);
    const int ring = pack_slot_of(ICLASS_JEWELLERY, RING_FIRE);
    ASSERT_NE(mace, -1);
    ASSERT_NE(armour, -1);
    ASSERT_NE(ring, -1);

    game.type("w" + letter_of(mace));
    EXPECT_EQ(you.equipment[EQ_WEAPON], mace);

    game.type("W" + letter_of(armour));
    game.finish_activities();
    EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], armour);
    EXPECT_TRUE(was_printed("You finish putting on " + item_display_name(you.inventory[armour], DESC_NOCAP_YOUR) + "."));
    game.type("T" + letter_of(armour));
    game.finish_activities();
    EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], -1);

    game.type("P" + letter_of(ring));
    EXPECT_EQ(you.equipment[EQ_LEFT_RING], ring);
    game.type("R");
    EXPECT_EQ(you.equipment[EQ_LEFT_RING], -1);
    EXPECT_EQ(printed_messages().back().rfind("You remove your ", 0), 0u) << printed_messages().back();

    // Three items over three turns; the interruption after the first leaves two to drop.
    const int potion = pack_slot_of(ICLASS_POTION, POT_HEALING);
    const int scroll = pack_slot_of(ICLASS_SCROLL, SCR_IDENTIFY);
    const int food = pack_slot_of(ICLASS_FOOD, FOOD_BREAD_RATION);
    game.type("d" + letter_of(potion) + letter_of(scroll) + letter_of(food) + "\r");
    ASSERT_EQ(current_activity_kind(), ACT_MULTIDROP);
    run_one_cycle();
    const int first = std::min({potion, scroll, food});
    EXPECT_FALSE(item_record_in_use(you.inventory[first]));
    EXPECT_TRUE(interrupt_activity(AI_HP_LOSS));
    EXPECT_TRUE(was_printed("You stop dropping stuff."));
    EXPECT_EQ(multidrop_list.size(), 2u);
    EXPECT_EQ(current_activity_kind(), ACT_NOT_DELAYED);

    const pack_snapshot before = pack_snapshot::take();
    {
        ending_child child([] { save_game(true); }, false);
        EXPECT_NE(child.read_until("Tester!").find("See you soon, Tester!"), std::string::npos);
        ASSERT_EQ(child.exit_code(), 0);
    }
    restore_fixture_game(game.dir.path);
    const pack_snapshot after = pack_snapshot::take();
    EXPECT_EQ(after.classes, before.classes);
    EXPECT_EQ(after.letters, before.letters);
    EXPECT_EQ(after.equipment, before.equipment);
    EXPECT_EQ(you.equipment[EQ_WEAPON], mace);
}
