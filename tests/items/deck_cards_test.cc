/*
 * Checks which cards a deck can give, how strong they are, and how deck fields from a save are
 * repaired. Draws and level rolls are random, so those tests repeat them hundreds or thousands of
 * times and compare the set of results or a generous threshold. The card lists are the common
 * ground: the draw tests build their expectations from deck_card_list, so a wrong list shows first
 * in the test that spells the lists out.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "items/deck_cards.h"
#include "items/item_kinds.h"
#include "names/skill_names.h"
#include "deck_fixture.h"

namespace {

constexpr int nemelex = 11;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class deck_cards_test : public deck_fixture {};

TEST(deck_card_lists, hold_the_cards_of_each_list_and_never_the_blank_or_buggy_card) {
    struct row {
        int list;
        std::vector<int> cards;
    };
    const row rows[] = {
        {CARDS_ESCAPE_A, {CARD_PORTAL, CARD_WARP, CARD_SWAP, CARD_VELOCITY}},
        {CARDS_ESCAPE_B, {CARD_TOMB, CARD_BANSHEE, CARD_DAMNATION, CARD_SOLITUDE, CARD_WARPWRIGHT}},
        {CARDS_DESTRUCTION, {CARD_VITRIOL, CARD_FLAME, CARD_FROST, CARD_VENOM, CARD_HAMMER, CARD_PAIN, CARD_TORMENT}},
        {CARDS_ENCHANTMENTS, {CARD_ELIXIR, CARD_BATTLELUST, CARD_METAMORPHOSIS, CARD_HELM, CARD_BLADE, CARD_SHADOW}},
        {CARDS_ELIXIR, {CARD_ELIXIR}},
        {CARDS_SUMMONING, {CARD_HERD, CARD_PENTAGRAM, CARD_DANCE}},
        {CARDS_WONDERS, {CARD_POTION, CARD_FOCUS, CARD_SHUFFLE, CARD_EXPERIENCE, CARD_WILD_MAGIC, CARD_HELIX}},
        {CARDS_DUNGEONS, {CARD_MAP, CARD_DOWSING, CARD_SPADE, CARD_TROWEL, CARD_MINEFIELD}},
        {CARDS_ODD, {CARD_GENIE, CARD_BARGAIN, CARD_WRATH, CARD_XOM, CARD_FEAST, CARD_FAMINE, CARD_CURSE}},
        {CARDS_PUNISHMENT, {CARD_WRAITH, CARD_WILD_MAGIC, CARD_WRATH, CARD_XOM, CARD_FAMINE, CARD_CURSE, CARD_TOMB,
                            CARD_DAMNATION, CARD_PORTAL, CARD_MINEFIELD}},
    };
    for (const row& r : rows) {
        // Vectors compare element by element, so the order within a list matters as well as its
        // contents.
        EXPECT_EQ(deck_card_list(r.list), r.cards) << r.list;
    }
    EXPECT_STREQ(card_name(CARD_MINEFIELD), "the Minefield");
    // NUM_CARDS is one past the last card, so this covers the fallback name for an invalid number.
    EXPECT_STREQ(card_name(NUM_CARDS), "a very buggy card");
}

// Which lists a deck's draws may come from (leaving out the rare odd list).
TEST_F(deck_cards_test, each_deck_draws_only_from_its_lists) {
    struct row {
        int kind;
        std::vector<int> lists;
    };
    const row rows[] = {
        {MISC_DECK_OF_ESCAPE, {CARDS_ESCAPE_A, CARDS_ESCAPE_B}},
        {MISC_DECK_OF_DESTRUCTION, {CARDS_DESTRUCTION}},
        {MISC_DECK_OF_DUNGEONS, {CARDS_DUNGEONS}},
        {MISC_DECK_OF_SUMMONING, {CARDS_SUMMONING}},
        {MISC_DECK_OF_WONDERS, {CARDS_WONDERS}},
        {MISC_DECK_OF_PUNISHMENT, {CARDS_PUNISHMENT}},
        {MISC_DECK_OF_WAR, {CARDS_DESTRUCTION, CARDS_ELIXIR, CARDS_ENCHANTMENTS, CARDS_SUMMONING, CARDS_ESCAPE_A,
                            CARDS_ESCAPE_B}},
        {MISC_DECK_OF_CHANGES, {CARDS_ENCHANTMENTS, CARDS_DUNGEONS, CARDS_WONDERS}},
        {MISC_DECK_OF_DEFENSE, {CARDS_ESCAPE_B, CARDS_ENCHANTMENTS}},
    };
    for (const row& r : rows) {
        // Holds the union of the deck's lists and the odd list. A draw outside it fails at once,
        // but odd cards are too rare to be demanded in return.
        std::set<int> allowed;
        for (int list : r.lists)
            allowed.insert(deck_card_list(list).begin(), deck_card_list(list).end());
        allowed.insert(deck_card_list(CARDS_ODD).begin(), deck_card_list(CARDS_ODD).end());
        const item_record deck = loose_item(ICLASS_MISC, r.kind, {.plus = 10});
        std::set<int> seen;
        // Enough draws for each card of the deck's own lists to turn up, even in the war deck,
        // which spreads them over six lists.
        for (int i = 0; i < 600; ++i) {
            const int card = random_card_from_deck(deck, false);
            ASSERT_TRUE(allowed.count(card)) << r.kind << " gave " << card;
            seen.insert(card);
        }
        for (int list : r.lists)
            for (int card : deck_card_list(list))
                if (card != CARD_DAMNATION) {
                    EXPECT_TRUE(seen.count(card)) << r.kind << " never gave " << card;
                }
    }
}

TEST_F(deck_cards_test, only_the_announced_odd_draw_speaks) {
    const item_record deck = loose_item(ICLASS_MISC, MISC_DECK_OF_DESTRUCTION, {.plus = 10});
    int odd = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto& destruction = deck_card_list(CARDS_DESTRUCTION);
        // No odd card is also a destruction card, so a draw missing from the destruction list must
        // have come from the odd list. Passing true asks for the message checked below.
        if (std::find(destruction.begin(), destruction.end(), random_card_from_deck(deck, true)) == destruction.end())
            ++odd;
    }
    EXPECT_GT(odd, 0);
    EXPECT_TRUE(was_printed("This card doesn't seem to belong here."));
}

TEST_F(deck_cards_test, a_plain_escape_deck_redraws_damnation_but_punishment_does_not) {
    int escape_damnation = 0, punishment_damnation = 0;
    const item_record escape = loose_item(ICLASS_MISC, MISC_DECK_OF_ESCAPE, {.plus = 10, .colour = 2});
    const item_record punishment = loose_item(ICLASS_MISC, MISC_DECK_OF_PUNISHMENT, {.plus = 10, .colour = 2});
    for (int i = 0; i < 4000; ++i) {
        escape_damnation += random_card_from_deck(escape, false) == CARD_DAMNATION;
        punishment_damnation += random_card_from_deck(punishment, false) == CARD_DAMNATION;
    }
    // One in ten escape draws names Damnation first; the redraw keeps about a tenth of those.
    EXPECT_LT(escape_damnation, 4000 / 40);
    // Damnation is one of ten punishment cards and is not redrawn there, so about 400 of 4000
    // draws give it and a floor of 200 leaves ample room. On the escape side about 40 are expected
    // against a ceiling of 100.
    EXPECT_GT(punishment_damnation, 4000 / 20);
}

TEST_F(deck_cards_test, power_comes_from_evocations_piety_and_penance) {
    you.skills[SKILL_EVOCATIONS] = 10;
    EXPECT_EQ(card_power(DECK_RARITY_PLAIN), 90);
    you.religion = nemelex;
    you.piety = 54;
    // The piety part is 54 * 35 / 27 = 70, which makes 160 together with the 90 from the skill.
    EXPECT_EQ(card_power(DECK_RARITY_PLAIN), 54 * 35 / 27 + 90);
    you.penance[nemelex] = 120;
    // Penance takes the place of the piety part and does not just reduce the sum: 90 - 120 = -30,
    // whereas counting piety would give 40.
    EXPECT_EQ(card_power(DECK_RARITY_PLAIN), -30);
    EXPECT_EQ(card_power(DECK_RARITY_LEGENDARY), -30 + 0) << "random2 of a negative number is 0";
    you.penance[nemelex] = 0;
    you.skills[SKILL_EVOCATIONS] = 0;
    you.religion = 0;
    // With no skill and no god the power is 0, and a random bonus scaled to it is 0 too.
    EXPECT_EQ(card_power(DECK_RARITY_LEGENDARY), 0);
    you.skills[SKILL_EVOCATIONS] = 10;
    for (int i = 0; i < 200; ++i) {
        const int ornate = card_power(DECK_RARITY_ORNATE);
        const int legendary = card_power(DECK_RARITY_LEGENDARY);
        // Rarity adds a random bonus on top of the 90: less than half of it for an ornate deck, up
        // to 134, and less than all of it for a legendary one, up to 179.
        ASSERT_TRUE(ornate >= 90 && ornate < 135) << ornate;
        ASSERT_TRUE(legendary >= 90 && legendary < 180) << legendary;
    }
}

TEST_F(deck_cards_test, power_levels_by_rarity) {
    struct row {
        int power, rarity, low, high;
    };
    // Rarity caps the level, as the three rows at 5000 show, and negative power always gives 0.
    // Between those extremes the level is rolled: at 600 a legendary deck no longer falls to 0,
    // while at 300 it can still give 0 or 2.
    const row rows[] = {
        {5000, DECK_RARITY_PLAIN, 0, 0},   {5000, DECK_RARITY_ORNATE, 1, 1}, {5000, DECK_RARITY_LEGENDARY, 2, 2},
        {-40, DECK_RARITY_LEGENDARY, 0, 0}, {-40, DECK_RARITY_ORNATE, 0, 0}, {600, DECK_RARITY_LEGENDARY, 1, 2},
        {300, DECK_RARITY_LEGENDARY, 0, 2},
    };
    for (const row& r : rows) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i)
            seen.insert(card_power_level(r.power, r.rarity));
        // The set is ordered, so its first and last elements are the lowest and highest level
        // seen. Both must be reached exactly, which is why each row is rolled 300 times.
        EXPECT_EQ(*seen.begin(), r.low) << r.power << " " << r.rarity;
        EXPECT_EQ(*seen.rbegin(), r.high) << r.power << " " << r.rarity;
    }
}

TEST_F(deck_cards_test, deck_fields_read_from_a_save_are_kept_in_range) {
    struct row {
        // plus is the number of cards left, plus2 the next card or 0 if unknown, and special holds
        // the known cards after that, one per byte with the lowest byte first. In 0x0504 card 4
        // therefore comes before card 5.
        int plus, plus2, special;
        int want_plus, want_plus2, want_special;
    };
    // The next card counts towards the known ones. With 2 cards left, card 3 and the stacked card
    // 4 use them up, so card 5 is cut and 0x0504 becomes 0x04. In 0x05FF04 the byte 0xFF is no
    // card, so the 5 above it is lost as well.
    const row rows[] = {
        {6, 3, 0x0504, 6, 3, 0x0504},           // a sound stack stays
        {0, 0, 0, 1, 0, 0},                     // no cards left: one
        {-5, 0, 0, 1, 0, 0},
        {30000, 0, 0, 127, 0, 0},
        {6, 60, 0x0504, 6, 0, 0},               // no such next card: nothing known
        {6, 0, 0x0504, 6, 0, 0},                // stacked cards without a next one
        {6, 3, 0x05FF04, 6, 3, 0x04},           // the stack ends at the first byte that is no card
        {2, 3, 0x0504, 2, 3, 0x04},             // never more known cards than cards left
        {6, 47, 0, 6, 0, 0},                    // the buggy card is not drawn
    };
    for (const row& r : rows) {
        item_record deck = loose_item(ICLASS_MISC, MISC_DECK_OF_WAR, {.plus = r.plus, .plus2 = r.plus2});
        deck.special = r.special;
        check_loaded_deck_fields(deck);
        EXPECT_EQ(deck.plus, r.want_plus) << r.plus << "/" << r.plus2 << "/" << r.special;
        EXPECT_EQ(deck.plus2, r.want_plus2) << r.plus << "/" << r.plus2 << "/" << r.special;
        EXPECT_EQ(deck.special, r.want_special) << r.plus << "/" << r.plus2 << "/" << r.special;
    }
    // The repair must leave items that are not decks alone, even with values that would be out of
    // range for a deck.
    item_record wand = loose_item(ICLASS_WAND, 0, {.plus = -5, .plus2 = 900});
    check_loaded_deck_fields(wand);
    EXPECT_EQ(wand.plus, -5);
    EXPECT_EQ(wand.plus2, 900);
}

}  // namespace
