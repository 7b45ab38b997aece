// The chaos god's gifts: an item at the player's feet marked as its gift, the failure text when
// the level has no room for one, and the replacements for cursed things while in danger.
#include "religion/xom_gifts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../support/item_builder.h"
#include "../support/seeded_draws.h"
#include "chaos_god_level.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr const char* appears = "Something appears at your feet!";
// Each coin is a random2(2). Heads accepts 1, tails accepts 0, and any_coin accepts both, holding
// the place of a flip whose result does not matter.
constexpr expected_draw heads{2, 1, 1};
constexpr expected_draw tails{2, 0, 0};
constexpr expected_draw any_coin{2, 0, 1};

// Adds the helpers for gifts: the item lying on the player's cell, a cursed item worn in a slot,
// and the state that counts as danger.
class xom_gifts_test : public chaos_god_level {
protected:
    // The item on the player's cell, or null.
    static const item_record* item_at_feet() {
        // The grid holds an index into the level's items, so the pointer returned looks into that
        // array. It has to be fetched again after the level is cleared.
        const int index = current_level.item_grid(you.grid_pos);
        return index == NO_ITEM ? nullptr : &current_level.items[index];
    }
    // A cursed item of the class and kind worn in the equipment slot, from pack slot slot.
    static void wear_cursed(int equipment_slot, int pack_slot, int item_class, int kind) {
        // Taken by reference, so that the curse falls on the item in the pack and not on a copy.
        item_record& item = put_in_pack(pack_slot, make_item(item_class, kind));
        curse_item(item);
        // The slot stores the pack slot number as a signed char, since -1 stands for nothing worn.
        you.equipment[equipment_slot] = static_cast<signed char>(pack_slot);
    }
    // No experience at all counts as danger.
    static void in_danger() { you.experience = 0; }
};

TEST_F(xom_gifts_test, a_given_item_appears_at_the_feet_as_the_chaos_gods_gift) {
    EXPECT_TRUE(xom_give_item(ICLASS_WEAPON, WPN_MACE, 5, "\"No, never mind.\""));
    const item_record* gift = item_at_feet();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->item_class, ICLASS_WEAPON);
    EXPECT_EQ(gift->kind, WPN_MACE);
    // The giver is stored as a negative number, the god's number negated and lowered by 2, so that
    // a god numbered 5 would give -7.
    EXPECT_EQ(gift->origin_source, -GOD_XOM - 2);
    EXPECT_EQ(printed(), (std::vector<std::string>{appears}));
}

TEST_F(xom_gifts_test, without_a_free_item_slot_the_gift_fails_with_its_text) {
    // Every item slot is filled with gold that is not placed on the grid. No slot is free for the
    // gift, yet the player's cell is empty and the check below still finds nothing there.
    for (item_record& item : current_level.items)
        item = make_item(ICLASS_GOLD, 0);
    EXPECT_FALSE(xom_give_item(ICLASS_WEAPON, WPN_MACE, 5, "\"No, never mind.\""));
    EXPECT_EQ(item_at_feet(), nullptr);
    // The slot search reports its own cull first.
    EXPECT_TRUE(newest_message_is("\"No, never mind.\""));
    EXPECT_FALSE(was_printed(appears));
    EXPECT_EQ(printed_channel("\"No, never mind.\""), MSGCH_GOD);
}

TEST_F(xom_gifts_test, nothing_is_replaced_out_of_danger_or_on_the_coin_flip) {
    wear_cursed(EQ_WEAPON, 0, ICLASS_WEAPON, WPN_DAGGER);
    // Each try lacks one condition: here the coin is good but there is no danger, and below there
    // is danger but the coin is tails. Both must fail without a word.
    seed_with_draws({heads});
    EXPECT_FALSE(xom_replace_cursed_item(10));
    in_danger();
    seed_with_draws({tails});
    EXPECT_FALSE(xom_replace_cursed_item(10));
    EXPECT_TRUE(printed().empty());
    EXPECT_EQ(item_at_feet(), nullptr);
}

TEST_F(xom_gifts_test, cursed_things_are_replaced_in_danger) {
    const struct {
        const char* name;
        int equipment_slot;
        int item_class;
        int kind;
        xom_text_set words;
        int given_class;
        // The kinds are an inclusive range, because the jewellery is chosen at random. Cursed
        // gloves and rings are both answered from 0 to 23, an amulet from 35 to 44, and the dagger
        // with the very same kind.
        int lowest_kind;
        int highest_kind;
    } cases[] = {
        {"a weapon", EQ_WEAPON, ICLASS_WEAPON, WPN_DAGGER, xom_replace, ICLASS_WEAPON, WPN_DAGGER, WPN_DAGGER},
        {"gloves", EQ_GLOVES, ICLASS_ARMOUR, ARM_GLOVES, xom_replace, ICLASS_JEWELLERY, 0, 23},
        {"an amulet", EQ_AMULET, ICLASS_JEWELLERY, 35, xom_replace, ICLASS_JEWELLERY, 35, 44},
        {"a left ring", EQ_LEFT_RING, ICLASS_JEWELLERY, 2, xom_rings, ICLASS_JEWELLERY, 0, 23},
        {"a right ring", EQ_RIGHT_RING, ICLASS_JEWELLERY, 2, xom_rings, ICLASS_JEWELLERY, 0, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear_level(feat_floor);
        // Emptying the slots leaves this row's item as the one cursed thing worn. Otherwise the
        // thing from an earlier row could be matched first.
        you.equipment.init(-1);
        wear_cursed(c.equipment_slot, 0, c.item_class, c.kind);
        in_danger();
        forget_printed();
        // Every coin up to the matching case lands heads; the weapon's own coin gives the item
        // rather than an acquirement.
        seed_with_draws({heads, heads, heads, heads, heads, {3, 0, 2}, heads});
        EXPECT_TRUE(xom_replace_cursed_item(10));
        EXPECT_TRUE(first_said_from(c.words)) << testing::PrintToString(printed());
        const item_record* gift = item_at_feet();
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->item_class, c.given_class);
        EXPECT_GE(gift->kind, c.lowest_kind);
        EXPECT_LE(gift->kind, c.highest_kind);
    }
}

TEST_F(xom_gifts_test, a_wielded_weapon_may_be_answered_with_a_staff) {
    // The mace is not cursed, so the cases for cursed things do not apply and the one for a
    // wielded weapon can be reached.
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_MACE));
    you.equipment[EQ_WEAPON] = 0;
    in_danger();
    // The replacement coin, four cases passed over, one in five, the words, no miscellany, and
    // no acquirement at severity 10.
    seed_with_draws({heads, any_coin, any_coin, any_coin, any_coin, {5, 0, 0}, {3, 0, 2}, {10, 1, 9}, {256, 10, 255}});
    EXPECT_TRUE(xom_replace_cursed_item(10));
    EXPECT_TRUE(first_said_from(xom_other_class));
    const item_record* gift = item_at_feet();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->item_class, ICLASS_STAFF);
}

TEST_F(xom_gifts_test, the_other_class_follows_what_is_wielded) {
    const struct {
        int wielded;
        // The class being wielded is never among those offered. Armour is neither weapon nor
        // staff, so its row offers all three.
        std::vector<int> offered;
    } cases[] = {
        {ICLASS_WEAPON, {ICLASS_STAFF, ICLASS_MISC}},
        {ICLASS_STAFF, {ICLASS_WEAPON, ICLASS_MISC}},
        {ICLASS_ARMOUR, {ICLASS_WEAPON, ICLASS_STAFF, ICLASS_MISC}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wielded);
        // Collects the different classes seen. Each result is checked against the list, so an
        // equal count at the end means that every class offered has turned up within 200 seeds.
        std::vector<int> seen;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            seed_rng(seed);
            const int offered = xom_other_item_class(c.wielded);
            EXPECT_NE(std::find(c.offered.begin(), c.offered.end(), offered), c.offered.end()) << offered;
            if (std::find(seen.begin(), seen.end(), offered) == seen.end())
                seen.push_back(offered);
        }
        EXPECT_EQ(seen.size(), c.offered.size());
    }
}

TEST_F(xom_gifts_test, a_cursed_cloak_brings_armour_and_otherwise_any_gift) {
    wear_cursed(EQ_CLOAK, 0, ICLASS_ARMOUR, ARM_CLOAK);
    // The first coin turns down the replacement and the second, heads, answers the cloak with
    // armour.
    seed_with_draws({tails, heads});
    EXPECT_TRUE(xom_gift(10));
    EXPECT_TRUE(first_said_from(xom_cloak));
    const item_record* armour = item_at_feet();
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->item_class, ICLASS_ARMOUR);

    clear_level(feat_floor);
    forget_printed();
    // With the second coin tails as well, the cloak is passed over and an ordinary gift follows.
    // {7, 0, 6} accepts the whole die, so it does not matter which words are chosen.
    seed_with_draws({tails, tails, {7, 0, 6}, {256, 10, 255}});
    EXPECT_TRUE(xom_gift(10));
    EXPECT_TRUE(first_said_from(xom_gift_words));
    EXPECT_TRUE(was_printed(appears));
    // The class is left open, since this gift may be of more than one kind.
    EXPECT_NE(item_at_feet(), nullptr);
}

}  // namespace
