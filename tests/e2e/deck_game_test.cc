// A card god's worshipper draws a whole deck through the god's ability, key by key.
#include <gtest/gtest.h>

#include "items/deck_cards.h"
#include "items/item_kinds.h"
#include "names/skill_names.h"
#include "religion/ability_table.h"
#include "religion/ability_use.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"

namespace {

constexpr int nemelex = 11;


TEST(deck_session, a_nemelex_worshipper_draws_a_deck_to_its_end) {
    game_session game;
    you.religion = nemelex;
    you.piety = 150;
    you.skills[SKILL_EVOCATIONS] = 27;
    // One pool pays for up to eight uses: the first draw, the peek and six rounds of the loop.
    you.magic_points = you.max_magic_points = 60;
    you.experience_level = 27;
    int slot = 0;
    // Finds the first empty slot, and counts on the pack having one.
    while (you.inventory[slot].quantity > 0)
        ++slot;
    item_record deck = make_item(ICLASS_MISC, MISC_DECK_OF_SUMMONING, {.plus = 4, .colour = 2});
    const char letter = static_cast<char>(put_in_pack(slot, deck).pack_letter);
    // Fixed letters keep the typed keys independent of the order in which abilities get their
    // slots.
    set_ability_letter(ABIL_NEMELEX_DRAW_CARD, 'D');
    set_ability_letter(ABIL_NEMELEX_PEEK, 'P');

    game.type(std::string("aD") + letter);
    EXPECT_TRUE(was_printed("You draw a card..."));
    EXPECT_TRUE(printed_starting_with("You have drawn "));
    // The deck's plus counts the cards left: 4 less the one drawn.
    EXPECT_EQ(you.inventory[slot].plus, 3);

    // Peeking needs the deck in hand; with it wielded, the next card is known.
    you.equipment[EQ_WEAPON] = static_cast<signed char>(slot);
    // No deck letter follows, since the peek takes the deck in hand.
    game.type("aP");
    EXPECT_TRUE(printed_starting_with("You see "));
    EXPECT_NE(you.inventory[slot].plus2, 0);

    // Three cards are left, so six rounds leave three spare for a use that draws nothing. The
    // quantity check stops the keys once the deck is gone.
    for (int i = 0; i < 6 && you.inventory[slot].quantity > 0; ++i) {
        game.finish_activities();
        game.type(std::string("aD") + letter);
    }
    EXPECT_TRUE(was_printed("The deck of cards disappears in a puff of smoke."));
    EXPECT_EQ(you.inventory[slot].quantity, 0);
}

}  // namespace
