// Finding the item kind that a plain name names, as level designs place items by name.
#pragma once

#include <string>

#include "world/item_record.h"

// A record of the class whose kind's plain name equals the name (case ignored); class 255 or
// 100 tries every class that can be named. Nothing found: kind 255, and class 255
// when every class was tried.
item_record item_from_name(int item_class, const std::string& name);
