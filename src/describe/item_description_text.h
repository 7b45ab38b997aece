// The long description of an item as one text: its name, the text of its class, its weight.
#pragma once

#include <string>

#include "world/item_record.h"

// "$" ends a line and "$$" a paragraph. verbose adds the kind texts, ratings, handling and
// weight; omit_name leaves out the name line (the dump and the stash lists).
std::string item_description_text(const item_record& item, bool verbose, bool omit_name);
// An artefact of any sort (random, unrandom or fixed) whose properties are known.
bool item_has_known_specials(const item_record& item);
// The weapon's part of the description; ends with its own line breaks.
std::string weapon_description(const item_record& item, bool verbose);
// The missile's part of the description; ends with "$".
std::string missile_description(const item_record& item);
// "$It weighs around " and a mass in tenths as units and a decimal ("12.5"), then " aum. ".
void append_item_weight(std::string& text, int mass);
