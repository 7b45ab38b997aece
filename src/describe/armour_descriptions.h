// The description texts of armour and jewellery: kind, ratings, ego, make, hidden
// properties and curse, between the item's name and its weight.
#pragma once

#include <string>

#include "world/item_record.h"

// verbose is true in the item popup, false in the character dump and the stash lists, which
// leave out the kind text, the ratings, the ego and the body armour's class.
std::string armour_description(const item_record& item, bool verbose);
// Unidentified: "A piece of jewellery." and at most the curse line after it.
std::string jewellery_description(const item_record& item, bool verbose);
