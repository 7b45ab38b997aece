/*
 * Checks what is undone when armour comes off or a weapon leaves the hand. The tests put an item
 * in slot 0 and call the effect functions directly, without the commands a player would use. They
 * then look at durations, plusses, the wield state and the newest message.
 */
#include "items/unequip_effects.h"

#include <gtest/gtest.h>

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/weapon_release.h"
#include "pack_fixture.h"

namespace {

class unequip_effects : public pack_fixture {};

}  // namespace

TEST_F(unequip_effects, levitation_boots_leave_one_turn_only_while_levitating) {
    item_record boots = loose_item(ICLASS_ARMOUR, ARM_BOOTS);
    set_item_ego(boots, ICLASS_ARMOUR, SPARM_LEVITATION);
    carry(0, boots);
    unwear_armour_effects(0);
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 0);
    // The same boots are taken off twice. With no levitation running the duration must stay 0
    // rather than rise to 1; with 30 turns left it is cut to 1, so the flight still has a last
    // turn to end in.
    you.duration[DURATION_LEVITATION] = 30;
    unwear_armour_effects(0);
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 1);
    EXPECT_TRUE(you.redraw_armour_class);
    EXPECT_TRUE(you.redraw_evasion);
}

TEST_F(unequip_effects, egos_say_what_is_lost) {
    const std::pair<int, const char*> rows[] = {
        {SPARM_RUNNING, "You feel rather sluggish."},
        {SPARM_FIRE_RESISTANCE, "\"Was it this warm in here before?\""},
        {SPARM_PROTECTION, "You feel less protected."},
        {SPARM_STRENGTH, "You feel weaker."},
    };
    for (const auto& [ego, text] : rows) {
        SCOPED_TRACE(text);
        item_record cloak = loose_item(ICLASS_ARMOUR, ARM_CLOAK);
        set_item_ego(cloak, ICLASS_ARMOUR, ego);
        carry(0, cloak);
        unwear_armour_effects(0);
        EXPECT_TRUE(newest_message_is(text));
    }
    // Checked once after the loop, so it covers all the removals above together.
    EXPECT_EQ(you.strength, 12);
}

TEST_F(unequip_effects, unwielding_a_branded_weapon_ends_a_temporary_brand) {
    item_record sword = loose_item(ICLASS_WEAPON, WPN_LONG_SWORD);
    set_item_ego(sword, ICLASS_WEAPON, SPWPN_FLAMING);
    carry(0, sword);
    you.equipment[EQ_WEAPON] = 0;
    // A running brand duration is what makes the flaming temporary; unwielding must then clear
    // both the brand and this counter.
    you.duration[DURATION_WEAPON_BRAND] = 20;
    unwield_effects(true);
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
    // The name is built after the unwielding, when the brand is already gone, so the message has
    // to use the name the sword has without it.
    EXPECT_TRUE(was_printed(item_display_name(you.inventory[0], DESC_CAP_YOUR) + " stops flaming."));
    EXPECT_TRUE(newest_message_is("Your branding evaporates."));
    EXPECT_EQ(weapon_brand(you.inventory[0]), SPWPN_NORMAL);
    EXPECT_EQ(you.duration[DURATION_WEAPON_BRAND], 0);
}

TEST_F(unequip_effects, fixed_artefacts_lose_their_plusses_and_nothing_wielded_does_nothing) {
    item_record scythe = loose_item(ICLASS_WEAPON, WPN_SCYTHE, {.plus = 6, .plus2 = 4});
    scythe.special = SPWPN_SCYTHE_OF_CURSES;
    carry(0, scythe);
    you.equipment[EQ_WEAPON] = 0;
    you.special_wield = 3;
    unwield_effects(false);
    EXPECT_EQ(you.inventory[0].plus, 0);
    EXPECT_EQ(you.inventory[0].plus2, 0);
    EXPECT_EQ(you.special_wield, 0);
    // The total is taken with the hands already empty, so a second unwielding that printed
    // anything would change it.
    const int said = messages.history.total();
    unwield_effects(true);
    EXPECT_EQ(messages.history.total(), said);
}
