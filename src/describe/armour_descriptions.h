// The long descriptions of armour and jewellery: kind texts, ratings, egos, make and curse lines.
#pragma once

#include <string>

#include "world/item_record.h"

std::string armour_description(const item_record& item, bool verbose);
std::string jewellery_description(const item_record& item, bool verbose);
