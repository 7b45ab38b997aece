/*
 * Drives the wield command and the check that decides who may wield what, and looks at the
 * resulting equipment, messages and use of the turn. Items are placed straight into pack slots,
 * and worn gear is set by writing the equipment array. The command either asks for a slot,
 * answered by queued keys, or is handed one; handed -1 it swaps instead. Since the turn flag is
 * not reset by the command's refusals, tests that call it again after a success clear the flag
 * themselves.
 */
#include "items/wielding.h"

#include <gtest/gtest.h>

#include <string>

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "ui/message_channel.h"
#include "pack_fixture.h"

namespace {

class wielding : public pack_fixture {};

}  // namespace

TEST_F(wielding, a_cursed_weapon_sticks_and_blocks_every_later_wield) {
    carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    carry(1, loose_item(ICLASS_WEAPON, WPN_MACE));
    curse_item(you.inventory[1]);
    // The prompt takes the pack letter, so b picks slot 1, the cursed mace.
    keys("b");
    EXPECT_TRUE(wield_command(false, -1, true));
    EXPECT_EQ(you.equipment[EQ_WEAPON], 1);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_TRUE(was_printed("It sticks to your hand!"));
    // The successful wield set the flag, so it is cleared to show that the refusal below costs no
    // turn.
    you.turn_is_over = false;
    EXPECT_FALSE(wield_command(true, 0, true));
    EXPECT_TRUE(newest_message_is("You can't unwield your weapon to draw a new one!"));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(wielding, swapping_with_a_non_weapon_empties_the_hands) {
    carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    carry(1, loose_item(ICLASS_POTION, POT_HEALING));
    you.equipment[EQ_WEAPON] = 0;
    // With no slot named, the swap turns to slot 1. That holds a potion, which is not a weapon, so
    // the dagger is put away and nothing takes its place.
    EXPECT_TRUE(wield_command(true, -1, true));
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
    EXPECT_TRUE(was_printed("You are now empty-handed."));
    you.turn_is_over = false;
    // Returns true although nothing changes and no turn passes; the return value alone therefore
    // does not tell whether time was spent.
    EXPECT_TRUE(wield_command(true, 1, true));
    EXPECT_TRUE(newest_message_is("You are already empty-handed."));
    // A slot outside the pack, as a script may pass, refuses.
    EXPECT_FALSE(wield_command(true, ENDOFPACK, true));
    // Unlike -1, which asks for a swap, -2 has no meaning as a slot and is refused.
    EXPECT_FALSE(wield_command(true, -2, true));
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
    // Covers all three calls since the flag was cleared: the one with hands already empty and the
    // two refused slots.
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(wielding, a_cancelled_prompt_says_okay_and_takes_no_time) {
    carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    // Escape at the prompt cancels.
    keys("\x1b");
    EXPECT_FALSE(wield_command(false, -1, true));
    EXPECT_TRUE(newest_message_is("Okay, then."));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(wielding, bodies_and_beliefs_refuse_some_weapons) {
    struct row {
        int species;
        int kind;
        int brand;
        const char* refusal;
    };
    // A null refusal means the weapon is allowed. Size is shown in pairs, the same weapon with a
    // species that may hold it and one that may not. The demonspawn is refused on two separate
    // grounds, a holy brand on an ordinary sword and a blessed blade with no brand at all.
    const row rows[] = {
        {SPECIES_HALFLING, WPN_GREAT_SWORD, 0, "That's too large for you to wield."},
        {SPECIES_HUMAN, WPN_GREAT_SWORD, 0, nullptr},
        {SPECIES_DEMONSPAWN, WPN_LONG_SWORD, SPWPN_HOLY_WRATH, "This weapon will not allow you to wield it."},
        {SPECIES_DEMONSPAWN, WPN_BLESSED_BLADE, 0, "This weapon will not allow you to wield it."},
        {SPECIES_HUMAN, WPN_GIANT_CLUB, 0, "That's too large and heavy for you to wield."},
        {SPECIES_OGRE, WPN_GIANT_CLUB, 0, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.species << " " << r.kind);
        you.species = r.species;
        item_record weapon = loose_item(ICLASS_WEAPON, r.kind);
        weapon.special = static_cast<short>(r.brand);
        const bool allowed = can_wield_check(&weapon, true, false);
        EXPECT_EQ(allowed, r.refusal == nullptr);
        // The message is compared for refusals only, since after an allowed weapon the newest one
        // may still be from an earlier row.
        if (r.refusal != nullptr) {
            EXPECT_TRUE(newest_message_is(r.refusal));
        }
    }
}

TEST_F(wielding, a_shield_forbids_two_handed_weapons_but_not_a_bow) {
    carry(0, loose_item(ICLASS_ARMOUR, ARM_SHIELD));
    // Filling the equipment slot is enough for the check to see the shield.
    you.equipment[EQ_SHIELD] = 0;
    const item_record two_hander = loose_item(ICLASS_WEAPON, WPN_GREAT_SWORD);
    EXPECT_FALSE(can_wield_check(&two_hander, true, false));
    EXPECT_TRUE(newest_message_is("You can't wield that with a shield."));
    const item_record bow = loose_item(ICLASS_WEAPON, WPN_BOW);
    EXPECT_TRUE(can_wield_check(&bow, true, false));
}

TEST_F(wielding, the_singing_sword_greets_by_name_until_its_kind_is_known) {
    item_record sword = loose_item(ICLASS_WEAPON, WPN_LONG_SWORD);
    sword.special = SPWPN_SINGING_SWORD;
    carry(0, sword);
    EXPECT_TRUE(wield_command(true, 0, true));
    EXPECT_EQ(you.special_wield, 1);
    const std::vector<std::string> said = printed_messages();
    ASSERT_FALSE(said.empty());
    bool greeted = false;
    // The greeting is looked for inside every message, because the words before "says" depend on
    // how the sword is named.
    for (const std::string& text : said)
        greeted = greeted || text.find("says, \"Hi! I'm the Singing Sword!\"") != std::string::npos;
    EXPECT_TRUE(greeted);
}

TEST_F(wielding, a_shield_warns_how_much_it_weakens_a_wielded_rod) {
    // No keys are queued for this test, so a pause for more text would have nothing to answer it.
    current_options.show_more_prompts = false;
    struct row {
        int shield, skill;
        const char* warning;
    };
    // Full shield skill softens the warning by one step for the two larger shields: severely
    // becomes significantly, and significantly becomes no adverb. The buckler is already at the
    // mildest wording and stays there.
    const row rows[] = {
        {ARM_BUCKLER, 0, "Your buckler reduces the effectiveness of your rod."},
        {ARM_SHIELD, 0, "Your shield significantly reduces the effectiveness of your rod."},
        {ARM_LARGE_SHIELD, 0, "Your shield severely reduces the effectiveness of your rod."},
        {ARM_BUCKLER, 27, "Your buckler reduces the effectiveness of your rod."},
        {ARM_SHIELD, 27, "Your shield reduces the effectiveness of your rod."},
        {ARM_LARGE_SHIELD, 27, "Your shield significantly reduces the effectiveness of your rod."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("shield " + std::to_string(r.shield) + " skill " + std::to_string(r.skill));
        carry(0, loose_item(ICLASS_STAFF, STAFF_STRIKING));
        carry(1, loose_item(ICLASS_ARMOUR, r.shield));
        // Empties the hands left full by the previous row, so the rod is wielded anew and the
        // warning is due again.
        you.equipment[EQ_WEAPON] = -1;
        you.equipment[EQ_SHIELD] = 1;
        you.skills[SKILL_SHIELDS] = r.skill;
        messages.history.clear();
        EXPECT_TRUE(wield_command(true, 0, true));
        // Looking up the channel by the text checks both that this exact warning was printed and
        // that it went out as a warning.
        EXPECT_EQ(printed_channel(r.warning), MSGCH_WARN);
    }
    // Without a shield a rod warns of nothing.
    you.equipment[EQ_SHIELD] = -1;
    you.equipment[EQ_WEAPON] = -1;
    messages.history.clear();
    EXPECT_TRUE(wield_command(true, 0, true));
    // Each of the warnings above begins with "Your ", so the absence of that opening rules them
    // all out.
    EXPECT_FALSE(printed_starting_with("Your "));
}
