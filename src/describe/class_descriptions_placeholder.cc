/*
 * Gives one fixed line per description function and ignores the item. The signatures are those of
 * class_descriptions.h, so a program can link only one definition of each.
 */
#include "describe/class_descriptions.h"

std::string scroll_description(const item_record&) { return "A scroll. $"; }
std::string wand_description(const item_record&) { return "A wand. "; }
std::string food_description(const item_record&) { return "Some food. $"; }
std::string staff_description(const item_record&) { return "A staff. $"; }
std::string misc_item_description(const item_record&) { return "An item. $"; }
const char* potion_description(const item_record&) { return "A potion.$"; }
std::string book_orb_corpse_gold_description(const item_record&, bool) { return "An item. "; }
