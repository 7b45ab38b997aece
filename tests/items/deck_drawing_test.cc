/*
 * Drives peeking, stacking, single and triple drawing of a deck in the pack and checks the deck's
 * record, the messages and the player afterwards. The record carries the state the calls share:
 * plus counts the cards left, plus2 holds the next known card plus one, and special holds the
 * cards after it, one byte apiece from the lowest up. A zero in plus2 leaves the next card
 * unknown. Keys are scripted before a call, and the dialogue then consumes them in order.
 */
#include <gtest/gtest.h>

#include "items/deck_cards.h"
#include "items/deck_drawing.h"
#include "deck_fixture.h"
#include "player/canned_messages.h"

namespace {

// A deck whose next cards are known: the first, then the rest in the order given.
void stack_known(item_record& deck, std::initializer_list<int> cards) {
    auto it = cards.begin();
    // Numbers are stored plus one so that card number 0 differs from an unknown card. Cards {4, 7,
    // 9} give plus2 = 5 and special = 8 + (10 << 8) = 2568. The list needs at least one card,
    // since the first is read unchecked, and at most five, since special has room for four bytes.
    deck.plus2 = static_cast<short>(*it + 1);
    unsigned packed = 0;
    int shift = 0;
    for (++it; it != cards.end(); ++it, shift += 8)
        packed |= static_cast<unsigned>(*it + 1) << shift;
    deck.special = static_cast<int>(packed);
}

class deck_drawing_test : public deck_fixture {};

TEST_F(deck_drawing_test, drawing_known_cards_to_the_end_uses_the_deck_up) {
    item_record& deck = give_deck(0, MISC_DECK_OF_WONDERS, 3, true);
    stack_known(deck, {CARD_BARGAIN, CARD_FEAST, CARD_FAMINE});
    deck_draw_card(deck);
    EXPECT_EQ(deck.plus, 2);
    // The draw moved the lowest byte of special up into plus2, so the Feast is now next.
    EXPECT_EQ(deck.plus2, CARD_FEAST + 1);
    EXPECT_GT(you.duration[DURATION_BARGAIN], 1);
    deck_draw_card(deck);
    EXPECT_EQ(you.nutrition, 12000);
    deck_draw_card(deck);
    EXPECT_EQ(you.nutrition, 500);
    EXPECT_TRUE(printed_in_order({"You draw a card...", "You have drawn the Bargain.", "You draw a card...",
                                  "You have drawn the Feast.", "You draw a card...", "You have drawn Famine.",
                                  "The deck of cards disappears in a puff of smoke."}));
    EXPECT_EQ(you.inventory[0].quantity, 0);
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
}

TEST_F(deck_drawing_test, the_punishment_draw_leaves_the_pack_alone) {
    const item_record before = you.inventory[0];
    run([] { draw_punishment_card(); });
    EXPECT_TRUE(was_printed("You draw a card..."));
    EXPECT_EQ(you.inventory[0].quantity, before.quantity);
}

TEST_F(deck_drawing_test, peeking_marks_the_deck_and_drops_cards) {
    struct row {
        int cards;
        int low, high;  // cards left after the peek
        bool drops;
    };
    // A single card is not dropped, two shrink to one, and nine lose one or two, hence a range.
    const row rows[] = {{1, 1, 1, false}, {2, 1, 1, true}, {9, 7, 8, true}};
    for (const row& r : rows) {
        // Without this, a message from an earlier row could satisfy the checks of a later one.
        messages.history.clear();
        item_record& deck = give_deck(0, MISC_DECK_OF_WONDERS, r.cards, true);
        ASSERT_TRUE(deck_peek());
        EXPECT_NE(deck.plus2, 0);
        EXPECT_TRUE(was_printed(std::string("You see ") + card_name(deck.plus2 - 1) + "."));
        EXPECT_EQ(was_printed("Some cards drop out of the deck."), r.drops) << r.cards;
        EXPECT_GE(deck.plus, r.low) << r.cards;
        EXPECT_LE(deck.plus, r.high) << r.cards;
        // The first peek left plus2 set, so a second one refuses instead of dropping more cards.
        EXPECT_FALSE(deck_peek());
        EXPECT_TRUE(was_printed("You already know what the next card will be."));
    }
}

TEST_F(deck_drawing_test, peek_and_stack_need_a_wielded_deck) {
    give_deck(0, MISC_DECK_OF_WONDERS, 5, false);
    EXPECT_FALSE(deck_peek());
    EXPECT_FALSE(deck_stack());
    EXPECT_TRUE(printed_in_order({"You aren't wielding a deck!", "You aren't wielding a deck!"}));
}

TEST_F(deck_drawing_test, stacking_nine_cards_keeps_five_in_the_chosen_order) {
    // Enter as CR in one run and as LF in the other; both are read as Enter.
    for (const char* enter : {"\r", "\n"}) {
        messages.history.clear();
        item_record& deck = give_deck(0, MISC_DECK_OF_WONDERS, 9, true);
        // Swaps positions 1 and 2, passes a stray x, accepts, declines the question, then accepts
        // again and confirms with Y.
        keys(std::string("12x") + enter + "n" + enter + "Y");
        ASSERT_TRUE(deck_stack());
        // Of nine cards five remain: one in plus2 and four in special, which is all the record can
        // mark.
        EXPECT_EQ(deck.plus, 5);
        ASSERT_NE(deck.plus2, 0);
        const auto packed = static_cast<unsigned>(deck.special);
        for (int i = 0; i < 4; ++i)
            EXPECT_NE((packed >> (8 * i)) & 0xFF, 0u) << i;
        EXPECT_FALSE(deck_stack());
        EXPECT_TRUE(was_printed("You can't stack a marked deck."));
        // The five known cards are drawn first, then the deck is gone.
        for (int i = 0; i < 5; ++i)
            run([&] { deck_draw_card(you.inventory[0]); });
        EXPECT_EQ(you.inventory[0].quantity, 0);
    }
}

TEST_F(deck_drawing_test, the_stacking_dialogue_swaps_the_two_chosen_cards) {
    // With the same draws the dialogue starts from the same list; only the swap differs.
    push_rng_state();
    item_record& deck = give_deck(0, MISC_DECK_OF_WONDERS, 3, true);
    keys("\rY");
    ASSERT_TRUE(deck_stack());
    // Read out before the second deck is put in the same slot.
    const int first = deck.plus2 - 1;
    // With three cards special holds two bytes, so the shift alone leaves the third card and no
    // mask is needed.
    const int third = (deck.special >> 8) - 1;
    pop_rng_state();
    item_record& again = give_deck(0, MISC_DECK_OF_WONDERS, 3, true);
    keys("13\rY");
    ASSERT_TRUE(deck_stack());
    EXPECT_EQ(again.plus2 - 1, third);
    EXPECT_EQ((again.special >> 8) - 1, first);
}

TEST_F(deck_drawing_test, declining_the_stacking_question_clears_it) {
    give_deck(0, MISC_DECK_OF_WONDERS, 4, true);
    keys("\r");
    // The script ends at the question, so the screen is read while it is still open.
    run([] { deck_stack(); });
    EXPECT_TRUE(on_screen("Are you sure? (press y or Y to confirm)")) << screen_text();
    give_deck(0, MISC_DECK_OF_WONDERS, 4, true);
    keys("\rn");
    run([] { deck_stack(); });
    EXPECT_FALSE(on_screen("Are you sure?")) << screen_text();
    EXPECT_TRUE(on_screen("Press Enter to accept.")) << screen_text();
}

TEST_F(deck_drawing_test, stacking_a_last_card_marks_it) {
    item_record& deck = give_deck(0, MISC_DECK_OF_WONDERS, 1, true);
    // No keys are scripted: with nothing to rearrange, the dialogue is skipped.
    ASSERT_TRUE(deck_stack());
    EXPECT_TRUE(was_printed("There's only one card left!"));
    EXPECT_NE(deck.plus2, 0);
    EXPECT_EQ(deck.special, 0);
    EXPECT_EQ(deck.plus, 1);
}

TEST_F(deck_drawing_test, a_triple_draw_from_two_cards_shows_two_and_uses_the_deck_up) {
    give_deck(0, MISC_DECK_OF_WONDERS, 2, true);
    // The a picks the pack slot, c names a third card that a two-card deck can't offer and gets
    // "Huh?", and b makes the choice.
    keys("acb");
    run([] { EXPECT_TRUE(deck_triple_draw()); });
    EXPECT_TRUE(printed_in_order({"You draw... (choose one card)", "Huh?"}));
    int choices = 0;
    for (const std::string& line : printed_messages())
        choices += line.rfind("a - ", 0) == 0 || line.rfind("b - ", 0) == 0 || line.rfind("c - ", 0) == 0;
    EXPECT_EQ(choices, 2);
    EXPECT_TRUE(was_printed("The deck of cards disappears in a puff of smoke."));
    EXPECT_EQ(you.inventory[0].quantity, 0);
}

TEST_F(deck_drawing_test, the_deck_prompts_refuse_what_is_no_deck_or_is_marked) {
    carry(1, loose_item(ICLASS_MISC, 0));
    keys("b");
    EXPECT_FALSE(deck_draw_command());
    EXPECT_TRUE(was_printed("That isn't a deck!"));
    // An unwielded deck gets as far as the check for marks, since the triple draw asks for a pack
    // slot.
    item_record& deck = give_deck(0, MISC_DECK_OF_WONDERS, 5, false);
    deck.plus2 = CARD_FEAST + 1;
    keys("a");
    EXPECT_FALSE(deck_triple_draw());
    EXPECT_TRUE(was_printed("You can't triple draw from a marked deck."));
    keys("\x1b");
    EXPECT_FALSE(deck_draw_command());
    EXPECT_TRUE(was_printed("Okay, then."));
}

}  // namespace
