// Items for tests: one of a class and kind, with the few fields a test names.
#pragma once

#include "world/item_record.h"
#include "world/player.h"

// The fields a test may give an item besides its class and kind.
struct item_fields {
    unsigned flags = 0;
    int plus = 0;
    int plus2 = 0;
    int colour = 0;
};

// A single item (quantity 1) of the class and kind; every other field as the record leaves it.
inline item_record make_item(int item_class, int kind, const item_fields& fields = {}) {
    item_record item;
    item.item_class = static_cast<item_class_type>(item_class);
    item.kind = static_cast<unsigned char>(kind);
    item.quantity = 1;
    item.flags = fields.flags;
    item.plus = static_cast<short>(fields.plus);
    item.plus2 = static_cast<short>(fields.plus2);
    item.colour = static_cast<unsigned char>(fields.colour);
    return item;
}

// The item in pack slot with its letter, as a pickup leaves it.
inline item_record& put_in_pack(int slot, const item_record& item) {
    item_record& carried = you.inventory[slot];
    carried = item;
    carried.x = -1;
    carried.y = -1;
    carried.link = static_cast<short>(slot);
    carried.pack_letter = static_cast<short>(slot < 26 ? 'a' + slot : 'A' + slot - 26);
    return carried;
}
