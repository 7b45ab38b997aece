// The long descriptions of the consumables, devices and the other classes of items.
#pragma once

#include <string>

#include "world/item_record.h"

std::string scroll_description(const item_record& item);
std::string wand_description(const item_record& item);
std::string food_description(const item_record& item);
std::string staff_description(const item_record& item);
std::string misc_item_description(const item_record& item);
const char* potion_description(const item_record& item);
std::string book_orb_corpse_gold_description(const item_record& item, bool verbose);
