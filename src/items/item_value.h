// The worth of items in gold: the value of a whole stack and of an artefact's properties.
#pragma once

#include "world/item_record.h"

// The value of the whole stack, at least 1 per item times the quantity. The item is a copy:
// with as_identified all four identification bits are first set on it.
int item_gold_value(item_record& item, bool as_identified);

// The worth of a random or unrandom artefact's properties, at least 0.
int artefact_gold_value(const item_record& item);
