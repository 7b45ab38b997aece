/*
 * Plays scroll and book readings through scripted keys and checks the messages, the changed items,
 * what is learnt about the kind and whether a turn was spent. A test fills the pack, usually with
 * the scroll in slot 0 and a wielded item in slot 1, calls read_first, and then inspects the
 * global player, message history and identification table. Two tests also call the enchanting
 * functions directly, where the scroll itself does not matter. Messages pile up within a test, so
 * one that expects the same text or its absence after several readings has to clear the history at
 * the right point.
 */
#include "items/read_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "items/enchanting.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "magic/spell_table.h"
#include "names/mutation_type.h"
#include "../support/printed_messages.h"
#include "pack_fixture.h"
#include "../support/keys_when_asked.h"
#include "world/player.h"

namespace {

constexpr int scroll_slot = 0;
constexpr int weapon_slot = 1;

class reading : public pack_fixture {
protected:
    reading() {
        you.experience = 100;
        // With the pauses off, a script needs keys just for the questions a reading asks, not for
        // each "-more-".
        current_options.show_more_prompts = false;
        messages.history.clear();
    }
    // Refills slot 0 on each call, whatever an earlier reading left there, so tests can call it
    // again between readings.
    item_record& scroll(int kind, int quantity = 1) {
        item_record& item = carry(scroll_slot, loose_item(ICLASS_SCROLL, kind));
        item.quantity = static_cast<short>(quantity);
        return item;
    }
    // Takes any item, not just weapons: tests also wield arrows and a wand. The returned reference
    // is the pack's own record, so changes made by a reading show through it.
    item_record& wield(const item_record& item) {
        you.equipment[EQ_WEAPON] = weapon_slot;
        return carry(weapon_slot, item);
    }
    void read_first() {
        // Letter a is slot 0, where scroll() puts its item. The key is queued before the command
        // runs, because the command asks for it at once.
        keys("a");
        run([] { read_command(); });
    }
    static std::string your(const item_record& item) { return item_display_name(item, DESC_CAP_YOUR); }
};

}  // namespace

TEST_F(reading, enchant_weapon_raises_accuracy_and_identifies_the_scroll) {
    const item_record& dagger = wield(loose_item(ICLASS_WEAPON, WPN_DAGGER));
    const std::string name = your(dagger);
    // Two scrolls, so that one is left afterwards to show both the reduced count and the flag that
    // its kind is known.
    scroll(SCR_ENCHANT_WEAPON_I, 2);
    read_first();
    EXPECT_TRUE(printed_in_order({"As you read the scroll, it crumbles to dust.", name + " glows green for a moment."}));
    EXPECT_EQ(dagger.plus, 1);
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_I), ID_KNOWN);
    EXPECT_EQ(you.inventory[scroll_slot].quantity, 1);
    EXPECT_TRUE((you.inventory[scroll_slot].flags & IFLAG_KIND_KNOWN) != 0);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(reading, plus_nine_always_resists_but_a_curse_still_lifts) {
    item_record& sword = wield(loose_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.plus2 = 9}));
    // One failed attempt could be bad luck; twenty in a row show that a plus of 9 is a firm limit.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(enchant_weapon(ENCHANT_DAMAGE, false));
    EXPECT_EQ(sword.plus2, 9);
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    // The same sword is now cursed, which gives the enchantment something to do although the plus
    // cannot rise. That success also makes the kind known.
    sword.flags |= IFLAG_CURSED;
    const std::string name = your(sword);
    scroll(SCR_ENCHANT_WEAPON_II);
    read_first();
    EXPECT_TRUE(was_printed(name + " glows silver for a moment."));
    EXPECT_EQ(sword.flags & IFLAG_CURSED, 0u);
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_II), ID_KNOWN);
}

// Nothing is wielded here. The reading shows no effect that would reveal the kind, so it ends as
// tried and not known.
TEST_F(reading, nothing_to_enchant_leaves_the_kind_tried) {
    scroll(SCR_ENCHANT_WEAPON_II);
    read_first();
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_II), ID_TRIED);
}

TEST_F(reading, a_known_kind_is_never_lowered_to_tried) {
    // The reading is the same fruitless one as in the test before; the kind being known beforehand
    // is what makes the difference.
    set_kind_id_state(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_II, ID_KNOWN);
    scroll(SCR_ENCHANT_WEAPON_II);
    read_first();
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_II), ID_KNOWN);
}

TEST_F(reading, arrows_glow_even_from_the_quiet_enchantments) {
    item_record arrows = loose_item(ICLASS_MISSILE, MI_ARROW);
    arrows.quantity = 12;
    // The name is taken from a stack of twelve. The two expected texts differ in verb form,
    // "glows" and then "glow", and are matched exactly so.
    const std::string name = your(wield(arrows));
    scroll(SCR_ENCHANT_WEAPON_III);
    read_first();
    EXPECT_TRUE(was_printed(name + " glows bright yellow for a while."));
    EXPECT_TRUE(was_printed(name + " glow red for a moment."));
}

TEST_F(reading, dragon_hide_turns_into_armour_without_a_plus) {
    item_record& hide = carry(2, loose_item(ICLASS_ARMOUR, ARM_DRAGON_HIDE, {.plus = 1}));
    // Set by hand, because the fixture's wield() fills the weapon slot alone.
    you.equipment[EQ_BODY_ARMOUR] = 2;
    // Taken while the item is still a hide: the call changes its kind, and the message must use
    // the old name.
    const std::string name = your(hide);
    EXPECT_TRUE(enchant_armour());
    EXPECT_TRUE(was_printed(name + " glows purple and changes!"));
    EXPECT_EQ(hide.kind, ARM_DRAGON_ARMOUR);
    // The change of kind uses up the enchantment, so the plus of 1 is carried over and does not
    // become 2.
    EXPECT_EQ(hide.plus, 1);
}

TEST_F(reading, a_temporary_pain_brand_stays_and_the_usual_effect_follows) {
    item_record& dagger = wield(loose_item(ICLASS_WEAPON, WPN_DAGGER));
    dagger.special = SPWPN_PAIN;
    // A brand together with a running duration is a temporary brand.
    you.duration[DURATION_WEAPON_BRAND] = 10;
    const std::string name = your(dagger);
    scroll(SCR_ENCHANT_WEAPON_III);
    read_first();
    EXPECT_TRUE(printed_in_order({name + " shrieks out in agony!", name + " glows bright yellow for a while."}));
    // The pain brand is neither made permanent nor prolonged: the duration is still exactly 10.
    // The pluses below are checked as "at least 1", since the size of the gain is not fixed.
    EXPECT_EQ(you.duration[DURATION_WEAPON_BRAND], 10);
    EXPECT_GE(dagger.plus, 1);
    EXPECT_GE(dagger.plus2, 1);
}

TEST_F(reading, paper_stays_and_immolation_goes_at_once) {
    scroll(SCR_PAPER);
    read_first();
    EXPECT_TRUE(was_printed("This scroll appears to be blank."));
    // This relies on the history having been empty before the first reading, so it must stay ahead
    // of the immolation scroll.
    EXPECT_FALSE(was_printed("As you read the scroll, it crumbles to dust."));
    EXPECT_EQ(you.inventory[scroll_slot].quantity, 1);
    // Enough hit points to live through the explosion, and a round figure to measure the loss
    // against.
    you.hp = you.hp_max = 100;
    scroll(SCR_IMMOLATION);
    read_first();
    EXPECT_TRUE(was_printed("The scroll explodes in your hands!"));
    EXPECT_TRUE(was_printed("The fiery explosion engulfs you!"));
    EXPECT_LT(you.hp, 100);
    EXPECT_EQ(you.inventory[scroll_slot].quantity, 0);
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_IMMOLATION), ID_KNOWN);
}

TEST_F(reading, a_confused_reader_uses_the_scroll_and_learns_nothing) {
    you.duration[DURATION_CONFUSED] = 5;
    wield(loose_item(ICLASS_WEAPON, WPN_DAGGER));
    scroll(SCR_ENCHANT_WEAPON_I);
    read_first();
    // Something useless happens instead; the scroll may reassemble itself as that happening.
    const bool reassembled = was_printed("The scroll reassembles itself in your hand!");
    // The random mishap may give the scroll back, so the expected count follows the message: 1 if
    // it reassembled, otherwise 0.
    EXPECT_EQ(you.inventory[scroll_slot].quantity, reassembled ? 1 : 0);
    EXPECT_EQ(you.inventory[weapon_slot].plus, 0);
    // Unknown, not even tried: a confused reading teaches nothing about the kind, and the dagger's
    // plus above is untouched too.
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_I), ID_UNKNOWN);
}

TEST_F(reading, blurred_vision_can_keep_the_scroll_in_the_pack) {
    you.mutation[MUT_BLURRY_VISION] = 3;
    int kept = 0;
    // Whether the vision blurs is random, so the test reads twenty fresh scrolls and asks for at
    // least one failure.
    for (int i = 0; i < 20; ++i) {
        scroll(SCR_NOISE);
        read_first();
        // The count left is 1 when the scroll was kept and 0 when it was used, so the sum is the
        // number kept.
        kept += you.inventory[scroll_slot].quantity;
        EXPECT_TRUE(you.turn_is_over);
        // Lowered again so that the next round's check proves that its own reading spent the turn,
        // whether or not the scroll was used.
        you.turn_is_over = false;
    }
    EXPECT_GT(kept, 0);
    EXPECT_TRUE(was_printed("The writing blurs in front of your eyes."));
}

TEST_F(reading, magic_mapping_cannot_map_pandemonium) {
    you.level_type = 3;
    set_kind_id_state(ICLASS_SCROLL, SCR_MAGIC_MAPPING, ID_KNOWN);
    scroll(SCR_MAGIC_MAPPING);
    read_first();
    EXPECT_TRUE(was_printed("Your Earth magic cannot map Pandemonium."));
    // Back to unknown, so the second reading takes the other path: a reader who knows the kind is
    // told why it fails, one who does not just feels disoriented, and the kind becomes tried.
    set_kind_id_state(ICLASS_SCROLL, SCR_MAGIC_MAPPING, ID_UNKNOWN, true);
    scroll(SCR_MAGIC_MAPPING);
    read_first();
    EXPECT_TRUE(was_printed("You feel momentarily disoriented."));
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_MAGIC_MAPPING), ID_TRIED);
}

TEST_F(reading, refusals_spend_no_turn) {
    carry(0, loose_item(ICLASS_POTION, POT_WATER));
    read_first();
    EXPECT_TRUE(was_printed("You can't read that!"));
    you.duration[DURATION_BERSERK] = 5;
    // No key is scripted this time, because the berserk refusal is expected before the question of
    // what to read.
    read_command();
    EXPECT_TRUE(was_printed("You are too berserk!"));
    // The flag was not reset in between, so this covers both refusals.
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(reading, curse_scrolls_are_noticed_only_when_they_act) {
    // Cursed, but without the flag that says the player knows it; detection has to set that flag.
    item_record& sword = wield(loose_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.flags = IFLAG_CURSED}));
    scroll(SCR_DETECT_CURSE, 2);
    read_first();
    EXPECT_TRUE(was_printed("You sense the presence of curses on your possessions."));
    EXPECT_TRUE(sword.flags & IFLAG_CURSE_KNOWN);
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_DETECT_CURSE), ID_KNOWN);
    // Two scrolls: the first lifts the curse, the second finds none left and does nothing.
    scroll(SCR_REMOVE_CURSE, 2);
    read_first();
    EXPECT_TRUE(was_printed("You feel as if something is helping you."));
    EXPECT_FALSE(sword.flags & IFLAG_CURSED);
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_REMOVE_CURSE), ID_KNOWN);
    // Without this the check below could be met by a message from an earlier reading.
    messages.history.clear();
    read_first();
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
}

TEST_F(reading, the_identify_scroll_identifies_a_chosen_item) {
    item_record& sword = wield(loose_item(ICLASS_WEAPON, WPN_LONG_SWORD));
    scroll(SCR_IDENTIFY, 2);
    // Key a picks the scroll and b answers its question with the sword in slot 1.
    keys("ab");
    run([] { read_command(); });
    EXPECT_TRUE(was_printed("This is a scroll of identify!"));
    EXPECT_TRUE(item_fully_identified(sword));
    // The name is built after the reading, so the printed line has to show the sword as fully
    // identified.
    EXPECT_TRUE(was_printed(item_display_name(sword, DESC_INVENTORY_EQUIP)));
}

namespace {

// Reading a book shows its list again after each spell described, until a key names no spell;
// no turn passes and the book's kind becomes known and seen.
TEST_F(reading, a_book_lists_its_spells_and_describes_each_chosen) {
    init_spell_index();
    item_record& book = carry(scroll_slot, loose_item(ICLASS_BOOK, BOOK_CONJURATIONS_II));
    std::vector<std::string> screens;
    {
        // One screen is recorded for each key asked for: a at the item question, b at the spell
        // list, x at the description, h at the list shown again. Letter h names no spell there and
        // ends the reading. The block ends the typing helper before the screens are checked.
        keys_when_asked typing(host, "abxh", &screens);
        run([] { read_command(); });
    }
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_NE(screens[1].find(" b - Throw Frost"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Select a spell to read its description."), std::string::npos) << screens[1];
    // A result of 0 from rfind means that the screen starts with the spell's name.
    EXPECT_EQ(screens[2].rfind("Throw Frost", 0), 0u) << screens[2];
    EXPECT_NE(screens[3].find(" f - Freezing Cloud"), std::string::npos) << screens[3];
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_TRUE(book.flags & IFLAG_KIND_KNOWN);
    // The book read is the second volume, yet the first one counts as seen too.
    EXPECT_TRUE(you.had_book[BOOK_CONJURATIONS_I] && you.had_book[BOOK_CONJURATIONS_II]);
}

}  // namespace

TEST_F(reading, recharging_fills_the_wielded_wand_or_does_nothing) {
    item_record& wand = wield(loose_item(ICLASS_WAND, WAND_FIREBALL, {.plus = 1}));
    scroll(SCR_RECHARGING, 2);
    read_first();
    // The number of charges added is random, so the result is held between 2 and 9.
    EXPECT_GT(wand.plus, 1);
    EXPECT_LE(wand.plus, 9);
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_RECHARGING), ID_KNOWN);

    messages.history.clear();
    // The wand stays in the pack but is no longer wielded, so the second scroll finds nothing to
    // charge. It is used up all the same.
    you.equipment[EQ_WEAPON] = -1;
    read_first();
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_EQ(you.inventory[scroll_slot].quantity, 0);
}

TEST_F(reading, torment_takes_nearly_half_the_hit_points) {
    you.hp = you.hp_max = 40;
    scroll(SCR_TORMENT);
    read_first();
    EXPECT_TRUE(was_printed("Your body is wracked with pain!"));
    // The loss is 19, one less than half: 40 / 2 - 1 = 19, and 40 - 19 = 21.
    EXPECT_EQ(you.hp, 21);
}

// The outcome is random, but none may reveal the kind or spare the scroll.
TEST_F(reading, random_uselessness_is_used_up_and_only_tried) {
    scroll(SCR_RANDOM_USELESSNESS);
    read_first();
    EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_RANDOM_USELESSNESS), ID_TRIED);
    EXPECT_EQ(you.inventory[scroll_slot].quantity, 0);
}
