// Decks of cards as the item code sees them: which items are decks, their grade, the card
// names and lists, which card a draw finds and the power it acts with.
#pragma once

#include <vector>

#include "world/item_record.h"

enum card_type : int {
    CARD_BLANK = 0, CARD_PORTAL, CARD_WARP, CARD_SWAP, CARD_VELOCITY, CARD_TOMB, CARD_BANSHEE,
    CARD_DAMNATION, CARD_SOLITUDE, CARD_WARPWRIGHT, CARD_VITRIOL, CARD_FLAME, CARD_FROST, CARD_VENOM,
    CARD_HAMMER, CARD_PAIN, CARD_TORMENT, CARD_ELIXIR, CARD_BATTLELUST, CARD_METAMORPHOSIS, CARD_HELM,
    CARD_BLADE, CARD_SHADOW, CARD_HERD, CARD_PENTAGRAM, CARD_DANCE, CARD_SUMMON_MONSTER, CARD_POTION,
    CARD_FOCUS, CARD_SHUFFLE, CARD_EXPERIENCE, CARD_WILD_MAGIC, CARD_HELIX, CARD_MAP, CARD_DOWSING,
    CARD_SPADE, CARD_TROWEL, CARD_MINEFIELD, CARD_GENIE, CARD_BARGAIN, CARD_WRATH, CARD_WRAITH, CARD_XOM,
    CARD_FEAST, CARD_FAMINE, CARD_CURSE, CARD_BUGGY, NUM_CARDS
};

// The fixed card lists in the order escape A, escape B, destruction, enchantments, elixir,
// summoning, wonders, dungeons, odd, punishment.
enum card_list_type : int {
    CARDS_ESCAPE_A = 0, CARDS_ESCAPE_B, CARDS_DESTRUCTION, CARDS_ENCHANTMENTS, CARDS_ELIXIR,
    CARDS_SUMMONING, CARDS_WONDERS, CARDS_DUNGEONS, CARDS_ODD, CARDS_PUNISHMENT, NUM_CARD_LISTS
};

enum deck_rarity_type : int {
    DECK_RARITY_PLAIN = 0,
    DECK_RARITY_ORNATE = 1,
    DECK_RARITY_LEGENDARY = 2,
};

// A miscellaneous item of kinds 12 to 20.
bool item_is_deck(const item_record& item);
// From the colour: 5 and 6 ornate, 13 legendary, any other plain.
int deck_grade(const item_record& item);
// "plain", "ornate", "legendary"; "buggy rarity" for any other grade.
const char* deck_rarity_name(int grade);
// Cards 0 to 46 ("blank card" ... "a buggy card"); "a very buggy card" for any other number.
const char* card_name(int card);

const std::vector<int>& deck_card_list(int list);
// Something is wielded and it is a deck.
bool wielding_deck();
// A card from the list of the deck's kind (one time in 100 the odd list, announced when asked);
// a plain deck that is not of punishment redraws Damnation once.
int random_card_from_deck(const item_record& deck, bool announce);
// The power a card acts with: the card god's piety (or minus its penance), nine per Evocations
// level, and a random share more for ornate and legendary decks.
int card_power(int rarity);
// 0 to 2; a plain deck always 0.
int card_power_level(int power, int rarity);
// A deck read from a save: cards left kept in 1..127, the known cards only while they are
// cards and fewer than the cards left.
void check_loaded_deck_fields(item_record& deck);
