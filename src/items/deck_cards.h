// Decks of cards as the item code sees them: which items are decks, their grade and the card names.
#pragma once

#include "world/item_record.h"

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
