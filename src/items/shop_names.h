// What a shop is called, whether it knows its stock, and what its stock costs.
#pragma once

#include <string>

#include "world/item_record.h"

// True except for the antique shops (types 2 to 4), which sell their stock as the player
// knows it.
bool shop_identifies_stock(int type);

// The keeper's name, "'s ", the type words and a suffix chosen by the cell. Empty when the cell
// is no shop entrance; "Buggy Shop" (with a message on channel 0) for an entrance without a
// shop record.
std::string shop_name(int x, int y);
// shop_name, and "." after it when add_stop is set.
std::string shop_name_with_stop(int x, int y, bool add_stop);

// The stack's value (valued as identified when asked) times greed / 10, times 8 / 10 while
// the bargain lasts; at least 1.
int shop_item_price(const item_record& item, int greed, bool as_identified);
