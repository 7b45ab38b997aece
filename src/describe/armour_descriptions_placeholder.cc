/*
 * Answers with fixed texts; it cannot be linked together with armour_descriptions.cc.
 */
#include "describe/armour_descriptions.h"

std::string armour_description(const item_record&, bool) { return "A piece of armour. $"; }
std::string jewellery_description(const item_record&, bool) { return "A piece of jewellery."; }
