// The message that lists the items on the player's cell, and the "=k" mark that keeps items
// out of the lists.
#pragma once

#include <vector>

#include "world/item_record.h"

// The inscription holds "=k".
bool item_inscribed_keep(const item_record& item);
// Items of the chain from head without "=k".
int count_unkept_items(int head);
// Appends the chain's indices in chain order, leaving out the "=k" items when hide_kept is
// set or when some item of the chain has no "=k".
void collect_listed_items(std::vector<int>& list, int head, bool hide_kept);
// 0 plain, 1 special, 2 artefact, by what the player can tell.
int item_interest(const item_record& item);

// The summary line as colour-tagged text: "Items here: " and a glyph per item (the first 50),
// like glyphs together, each run of one interest in its colour.
std::string items_here_summary(const std::vector<int>& items);

// What the items-here message needs to know of the screen and the options.
struct items_here_layout {
    int summary_minimum = 5;   // the option item_stack_summary_minimum
    int message_height = 7;    // rows of the message area
};

// The feature under the player, then the items of the player's cell on the floor channel:
// none ("There are no items here." only when verbose), one, or a summary line and the list.
void describe_items_here(bool verbose, const items_here_layout& layout);
// The same with the options and the screen layout of the game.
void describe_items_here(bool verbose);
