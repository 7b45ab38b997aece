// The description texts of scrolls, wands, food, staves and rods, miscellaneous items,
// potions, books, the Orb, corpses and gold, between the item's name and its weight.
// A kind outside its table gives the class's fallback text or no kind text, never a read
// past the table.
#pragma once

#include <string>

#include "world/item_record.h"

std::string scroll_description(const item_record& item);
// No "$" at the end, so the weight follows on the same row.
std::string wand_description(const item_record& item);
// Chunks are described as the player's species sees them.
std::string food_description(const item_record& item);
std::string staff_description(const item_record& item);
// Decks whose top card is known list the cards known from the top.
std::string misc_item_description(const item_record& item);
// One constant that already ends in "$".
const char* potion_description(const item_record& item);
// Empty for any class but a book, the Orb, a corpse or gold. verbose changes nothing.
std::string book_orb_corpse_gold_description(const item_record& item, bool verbose);
