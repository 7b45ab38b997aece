// Taking cards from a deck: a plain draw, peeking, stacking the next cards and a triple draw.
#pragma once

#include <vector>

#include "world/item_record.h"

// "You draw a card...", the card acts, the deck loses a card and may be identified; the card
// god is told of the draw unless the card failed.
void deck_draw_card(item_record& deck);
// One draw from a deck of punishment made for it alone.
void draw_punishment_card();
// These act on the wielded deck; false when nothing was done.
bool deck_peek();
bool deck_stack();
// These ask for a deck in the pack; false when nothing was done.
bool deck_triple_draw();
bool deck_draw_command();
// A pack slot holding a deck, or -1 ("Okay, then." or "That isn't a deck!").
int prompt_for_deck(const char* prompt);
// The stacking list, one card a row from row 3, the highlighted one in white.
void show_stack_cards(const std::vector<int>& cards, int highlighted);
