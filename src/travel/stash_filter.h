// The stash tracker's filter: item classes and kinds that it never records.
#pragma once

#include <string>
#include <vector>

#include "world/item_record.h"

// Kind that stands for every kind of the class.
constexpr int STASH_FILTER_ANY_KIND = 255;

// Only the class and kind of each entry count. Nothing but the reset removes entries.
extern std::vector<item_record> stash_filter_list;
// Empties the filter.
void reset_stash_filter_list();

// One entry of "stash_filter": "class" or "class:kind", decimal numbers.
void stash_filter_parse(const std::string& text);

// True when an entry has the item's class and its kind or every kind.
bool stash_filter_excludes(const item_record& item);
