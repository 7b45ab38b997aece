// The item prompt the item-use commands share: one pack item of a class, or "Okay, then.".
#pragma once

#include <string>

// A used pack slot, or -1 after "Okay, then." when the player cancelled.
int prompt_for_item_to_use(const std::string& prompt, int selector, int operation_key);

// Identification by use: a noticed effect makes the kind known, anything else leaves it tried.
void learn_kind_by_use(int item_class, int kind, bool noticed);
