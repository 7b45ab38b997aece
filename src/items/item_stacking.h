// When two items form one stack: the stackable classes and the flags that must agree.
#pragma once

#include "world/item_record.h"

// In use and a missile, food other than a chunk, a scroll, a potion, class 9, gold or a rune.
bool item_is_stackable(const item_record& item);
// The flags under the class's identification mask, with the kind-known bit added when the
// mask holds it and the kind is known.
unsigned item_known_ident_bits(const item_record& item);
// Whether b can absorb a; force skips the stackable test.
bool items_can_stack(const item_record& a, const item_record& b, bool force);
