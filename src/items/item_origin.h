// Where an item came from, as the origin sentence tells it, and the request for the automatic
// inscription pass.
#pragma once

#include <string>

#include "items/item_record.h"

// Set when identification changes; the main loop then runs the automatic inscription pass.
extern bool autoinscribe_pending;
// No inscription pass pending.
void reset_autoinscribe_pending();

// origin_place is not 0.
bool item_origin_recorded(const item_record& item);
// Place -1 and source -1.
bool item_is_original_equipment(const item_record& item);
bool item_origin_describable(const item_record& item);
// "You found it on level 3 of the Dungeon", "Original Equipment", or empty.
std::string describe_item_origin(const item_record& item);
