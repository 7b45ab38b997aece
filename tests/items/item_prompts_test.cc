/*
 * Drives the item prompt with queued keys and checks the slot, the count and the messages that
 * come back. The fixture fills a small pack, ask() runs one prompt over it, and the tests look at
 * the screen or at printed lines afterwards. Inscriptions on pack items steer the same prompt: an
 * @ text lets a digit pick an item, and a ! text makes a command ask for confirmation. The
 * remaining tests cover the selectors that filter the pack and the menus that list it.
 */
#include "items/item_prompts.h"

#include <gtest/gtest.h>

#include "items/inscription_checks.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_selectors.h"
#include "pack_fixture.h"

namespace {

// Puts a dagger, a potion and a scroll in slots 0 to 2, which the prompts address as a, b and c.
class item_prompts : public pack_fixture {
protected:
    item_prompts() {
        carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
        carry(1, loose_item(ICLASS_POTION, POT_HEALING));
        carry(2, loose_item(ICLASS_SCROLL, SCR_IDENTIFY));
    }

    // The prompt runs inside run(), so its result is carried out through a captured variable. That
    // variable keeps -99 if the prompt ends without returning a slot.
    int ask(int operation_key, int* count = nullptr, int other_key = 0) {
        int slot = -99;
        run([&] {
            slot = prompt_for_inventory_item("Which?", MENU_INVENTORY, SELECTOR_ANY, true, true, true, other_key,
                                             count, operation_key);
        });
        return slot;
    }
};

}  // namespace

TEST_F(item_prompts, letters_counts_and_cancels) {
    struct row {
        const char* keys;
        int slot;
        int count;
    };
    // A count of -1 means the prompt left the caller's variable alone, since it is reset to -1
    // before each row.
    const row rows[] = {
        {"b", 1, -1},        // a letter
        {"5a", 0, 5},        // a count, then a letter
        {"5\x1b", PROMPT_CANCELLED, 5},  // Esc keeps the count typed
        {" ", PROMPT_CANCELLED, -1},     // easy quit
        {"-", PROMPT_OTHER_KEY, -1},
        {"za", 0, -1},       // an empty slot asks again
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.keys);
        int count = -1;
        keys(r.keys);
        // Passing '-' as the other key is what lets the "-" row return PROMPT_OTHER_KEY.
        EXPECT_EQ(ask('q', &count, '-'), r.slot);
        EXPECT_EQ(count, r.count);
    }
    EXPECT_TRUE(was_printed("You do not have any such object."));
}

TEST_F(item_prompts, a_huge_count_is_cut_and_answered_with_huh) {
    int count = 0;
    // Eight digits exceed the limit, so 12345678 is cut to 9999999, and Esc then cancels while
    // that count stays.
    keys("12345678\x1b");
    EXPECT_EQ(ask('q', &count), PROMPT_CANCELLED);
    EXPECT_EQ(count, 9999999);
    EXPECT_TRUE(was_printed("Huh?"));
}

TEST_F(item_prompts, at_digits_pick_the_lowest_slot_that_answers_the_key) {
    // The star stands for any command key. Under q both inscriptions answer digit 1 and slot 1
    // wins as the lower; under r just the star matches, giving slot 2.
    you.inventory[1].inscription = "@q1";
    you.inventory[2].inscription = "@*1";
    keys("1");
    EXPECT_EQ(ask('q'), 1);
    keys("1");
    EXPECT_EQ(ask('r'), 2);
    EXPECT_EQ(find_item_by_digit_inscription('2', 'q'), -1);
}

TEST_F(item_prompts, bang_inscriptions_ask_with_the_verb_of_the_key) {
    you.inventory[0].inscription = "!*";
    you.inventory[1].inscription = "!q";
    EXPECT_TRUE(inscription_warns_for_command(you.inventory[0], 'w'));
    EXPECT_TRUE(inscription_warns_for_command(you.inventory[1], 'q'));
    EXPECT_FALSE(inscription_warns_for_command(you.inventory[1], 'd'));
    // The first a picks the dagger, whose !* covers wielding, and N refuses the question.
    keys("aNa");
    run([&] { ask('w'); });
    EXPECT_TRUE(on_screen("Really wield "));
    keys("n");
    EXPECT_FALSE(confirm_by_inscription(you.inventory[0], 'd'));
    EXPECT_EQ(operation_verb('d'), "drop");
    // A key without a verb of its own falls back to "choose".
    EXPECT_EQ(operation_verb('x'), "choose");
}

TEST_F(item_prompts, replacing_an_inscribed_item_asks_about_the_one_replaced) {
    carry(3, loose_item(ICLASS_WEAPON, WPN_MACE));
    you.equipment[EQ_WEAPON] = 0;
    // The inscription sits on the wielded dagger, while the mace is the item passed in, so the
    // question must name the dagger.
    you.inventory[0].inscription = "!w";
    keys("n");
    EXPECT_FALSE(confirm_replacing_equipped(you.inventory[3], 'w'));
    EXPECT_TRUE(was_printed("Really unwield " + item_display_name(you.inventory[0], DESC_INVENTORY) + "?"));

    carry(4, loose_item(ICLASS_JEWELLERY, AMU_RAGE));
    carry(5, loose_item(ICLASS_JEWELLERY, AMU_CLARITY));
    you.equipment[EQ_AMULET] = 4;
    you.inventory[4].inscription = "!R";
    // No key is queued here, so !R must let the swap through unasked; with !T below, the same swap
    // asks and Y accepts.
    EXPECT_TRUE(confirm_replacing_equipped(you.inventory[5], 'P'));
    you.inventory[4].inscription = "!T";
    keys("Y");
    EXPECT_TRUE(confirm_replacing_equipped(you.inventory[5], 'P'));
    EXPECT_TRUE(was_printed("Really remove " + item_display_name(you.inventory[4], DESC_INVENTORY) + "?"));
}

TEST_F(item_prompts, selectors_admit_their_classes) {
    struct row {
        int item_class;
        int selector;
        bool admitted;
    };
    // A selector can be an item class, but the match is wider than equality and not symmetric: a
    // scroll selector admits books, while a book selector refuses scrolls.
    const row rows[] = {
        {ICLASS_WEAPON, ICLASS_MISSILE, true},   {ICLASS_MISSILE, ICLASS_MISSILE, true},
        {ICLASS_STAFF, SELECTOR_WIELDABLE, true}, {ICLASS_MISC, ICLASS_WEAPON, true},
        {ICLASS_BOOK, ICLASS_SCROLL, true},      {ICLASS_SCROLL, ICLASS_BOOK, false},
        {ICLASS_POTION, SELECTOR_WIELDABLE, false}, {ICLASS_ARMOUR, SELECTOR_ANY, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.item_class << " for " << r.selector);
        EXPECT_EQ(item_matches_selector(loose_item(r.item_class, 0), r.selector), r.admitted);
    }
    you.equipment[EQ_WEAPON] = 0;
    // Being equipped is a matter of the slot recorded in you.equipment, so these checks use the
    // pack's own records.
    EXPECT_TRUE(item_matches_selector(you.inventory[0], SELECTOR_EQUIPPED));
    EXPECT_FALSE(item_matches_selector(you.inventory[1], SELECTOR_EQUIPPED));
}

TEST_F(item_prompts, the_menu_opens_at_once_under_auto_list_and_its_escape_cancels) {
    current_options.auto_list = true;
    // No key is queued, so the class heading can be on screen only if the menu opened by itself.
    ask('w');
    EXPECT_TRUE(on_screen("Hand Weapons"));
    keys("\x1b");
    EXPECT_EQ(ask('w'), PROMPT_CANCELLED);
    keys("b");
    EXPECT_EQ(ask('w'), 1);
}

TEST_F(item_prompts, the_inventory_lists_classes_under_the_burden_title) {
    run([] { list_inventory_command(SELECTOR_ANY); });
    EXPECT_TRUE(on_screen("Inventory: ")) << screen_text();
    EXPECT_TRUE(on_screen("/52 slots)"));
    EXPECT_TRUE(on_screen("Hand Weapons"));
    EXPECT_TRUE(on_screen("Potions"));
    // Nothing is worn or wielded yet, so the filtered list is empty and a message replaces the
    // menu.
    run([] { list_inventory_command(SELECTOR_EQUIPPED); });
    EXPECT_TRUE(on_screen("You aren't carrying any such object."));
}
