/*
 * Checks identification by spell and by scroll, the sensing of curses and their removal, all on
 * one small fixed pack. The identify tests push their keys into the host before casting, so the
 * prompt reads prepared answers, while the curse tests call their functions directly and compare
 * item flags, return values and messages. The table of known item kinds is wiped before and after
 * each test, so that a kind learnt in one is unknown again in the next.
 */
#include "magic/identify_and_curses.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/item_builder.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "wild_magic_level.h"

namespace {

constexpr int escape = 27;
// This power stands for reading the scroll, which can grant more than one identification. Casts
// with the default power of 10 grant one here.
constexpr int scroll_power = -1;

// A small pack: an unknown potion (a), an unknown ring (b), a known dagger (c) wielded, and
// a cursed long sword (d) and cursed plate (e) with their curses unknown.
class identify_and_curses : public wild_magic_level {
protected:
    void SetUp() override {
        wild_magic_level::SetUp();
        current_options.auto_list = false;
        clear_item_id_table();
        put_in_pack(0, make_item(ICLASS_POTION, POT_SPEED));
        put_in_pack(1, make_item(ICLASS_JEWELLERY, RING_FIRE));
        put_in_pack(2, make_item(ICLASS_WEAPON, WPN_DAGGER, {.flags = IFLAG_FULLY_KNOWN}));
        put_in_pack(3, make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.flags = IFLAG_CURSED}));
        put_in_pack(4, make_item(ICLASS_ARMOUR, ARM_PLATE_MAIL, {.flags = IFLAG_CURSED}));
        you.equipment[EQ_WEAPON] = 2;
    }
    void TearDown() override {
        clear_item_id_table();
        wild_magic_level::TearDown();
    }
    // A prompt that wants more keys than were pushed throws. Catching that here turns it into a
    // plain failure naming the keys, and the rest of the test still runs.
    void identify_with_keys(const std::string& keys, int power = 10) {
        host.push_text(keys);
        try {
            cast_identify(power);
        } catch (const headless_input_exhausted&) {
            ADD_FAILURE() << "the prompt asked for more keys than " << keys;
        }
    }
    static bool known(int slot) { return item_fully_identified(you.inventory[slot]); }
    static unsigned flags(int slot) { return you.inventory[slot].flags; }
    // Seeds the generator so that the scroll grants extra identifications; the number granted.
    static int seed_for_extra_identifications(int wanted) {
        // The draws below can come to 1, 2 or 3 and nothing else, so any other wanted number would
        // search for ever.
        for (unsigned seed = 1;; ++seed) {
            seed_rng(seed);
            // These draws must match the scroll's own in kind and order: one chance in 5 for extra
            // items, then a coin that makes it 3 instead of 2. If the scroll drew differently, the
            // seed would no longer mean the wanted number.
            const bool extra = one_chance_in(5);
            const int granted = extra ? 2 + (coinflip() ? 1 : 0) : 1;
            if (granted == wanted) {
                // The trial used up draws, so the generator is seeded again for the scroll to
                // start from the first one.
                seed_rng(seed);
                return granted;
            }
        }
    }
};

TEST_F(identify_and_curses, identify_names_the_chosen_item_and_learns_its_kind) {
    identify_with_keys("a");
    EXPECT_TRUE(known(0));
    EXPECT_EQ(get_kind_id_state(ICLASS_POTION, POT_SPEED), ID_KNOWN);
    EXPECT_TRUE(was_printed(item_display_name(you.inventory[0], DESC_INVENTORY_EQUIP)));
    EXPECT_FALSE(known(1));
}

TEST_F(identify_and_curses, a_known_item_asks_again_without_using_the_identification) {
    // The dagger at c is already known, so b answers the repeated question. The one identification
    // is then spent, and a stays unknown.
    identify_with_keys("cb");
    EXPECT_TRUE(printed_in_order({"Choose an unidentified item, or Esc to abort.",
                                  item_display_name(you.inventory[1], DESC_INVENTORY_EQUIP)}));
    EXPECT_TRUE(known(1));
    EXPECT_FALSE(known(0));
}

TEST_F(identify_and_curses, escape_stops_at_once_and_identifies_nothing) {
    identify_with_keys(std::string(1, static_cast<char>(escape)));
    EXPECT_TRUE(was_printed("Okay, then."));
    EXPECT_FALSE(known(0));
    EXPECT_FALSE(known(1));
}

TEST_F(identify_and_curses, the_scroll_that_grants_three_stops_at_the_first_escape) {
    ASSERT_EQ(seed_for_extra_identifications(3), 3);
    // One escape must give up both remaining identifications. If the scroll asked a third time,
    // the keys would run out and the test would fail.
    identify_with_keys(std::string("a") + static_cast<char>(escape), scroll_power);
    EXPECT_TRUE(known(0));
    EXPECT_FALSE(known(1));
    EXPECT_TRUE(was_printed("Okay, then."));
}

TEST_F(identify_and_curses, the_scroll_that_grants_two_identifies_two) {
    ASSERT_EQ(seed_for_extra_identifications(2), 2);
    // Two keys match two grants exactly, so a third question would run out of keys.
    identify_with_keys("ab", scroll_power);
    EXPECT_TRUE(known(0));
    EXPECT_TRUE(known(1));
    EXPECT_FALSE(was_printed("Okay, then."));
}

TEST_F(identify_and_curses, identifying_the_wielded_weapon_redraws_it) {
    you.equipment[EQ_WEAPON] = 3;
    // Cleared first, so that a true value afterwards can only come from the identification.
    you.wield_change = false;
    identify_with_keys("d");
    EXPECT_TRUE(you.wield_change);
}

TEST_F(identify_and_curses, detect_curse_reveals_each_curse_status_once) {
    EXPECT_TRUE(detect_curse(false));
    EXPECT_TRUE(only_message_is("You sense the presence of curses on your possessions."));
    // The ring in slot 1 carries no curse, yet its status becomes known as well. The potion has
    // none to learn, and the dagger in slot 2 was made fully known.
    for (const int slot : {1, 3, 4})
        EXPECT_TRUE(flags(slot) & IFLAG_CURSE_KNOWN) << slot;
    EXPECT_FALSE(flags(0) & IFLAG_CURSE_KNOWN);
    forget_messages();
    // Cursed items whose curses are already known: nothing new is sensed.
    EXPECT_FALSE(detect_curse(false));
    EXPECT_TRUE(only_message_is("Nothing appears to happen."));
}

TEST_F(identify_and_curses, quiet_detection_says_nothing) {
    EXPECT_TRUE(detect_curse(true));
    // The second call returns false because the first, though silent, did mark the curses as
    // known.
    EXPECT_FALSE(detect_curse(true));
    EXPECT_EQ(messages.history.total(), 0);
}

TEST_F(identify_and_curses, remove_curse_lifts_what_is_wielded_and_worn_only) {
    you.equipment[EQ_WEAPON] = 3;
    you.equipment[EQ_BODY_ARMOUR] = 4;
    // A cursed ring that lies in the pack without being worn, to show where the removal stops.
    put_in_pack(5, make_item(ICLASS_JEWELLERY, RING_FIRE, {.flags = IFLAG_CURSED}));
    EXPECT_TRUE(remove_curse(false));
    EXPECT_TRUE(only_message_is("You feel as if something is helping you."));
    EXPECT_FALSE(flags(3) & IFLAG_CURSED);
    EXPECT_FALSE(flags(4) & IFLAG_CURSED);
    EXPECT_TRUE(flags(5) & IFLAG_CURSED);
    EXPECT_TRUE(you.wield_change);
    forget_messages();
    // The ring is still cursed, but nothing wielded or worn is, so there is nothing left to lift.
    EXPECT_FALSE(remove_curse(false));
    EXPECT_TRUE(only_message_is("Nothing appears to happen."));
}

TEST_F(identify_and_curses, remove_curse_leaves_a_cursed_pack_item_that_is_not_worn) {
    // The uncursed dagger is the wielded item here, so the cursed sword in slot 3 does not count.
    EXPECT_FALSE(remove_curse(true));
    EXPECT_TRUE(flags(3) & IFLAG_CURSED);
    EXPECT_EQ(messages.history.total(), 0);
}

}  // namespace
