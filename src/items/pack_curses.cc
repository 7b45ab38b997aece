/*
 * Puts a curse on one random pack item in a single pass over the inventory: a filter decides which
 * items qualify, a running draw keeps one of them, and only after the loop is that record changed.
 */
#include "items/pack_curses.h"

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/player.h"

namespace {

bool curse_can_fall_on(const item_record& item, bool allow_potions) {
    if (!item_record_in_use(item))
        return false;
    switch (item.item_class) {
    case ICLASS_WEAPON:
    case ICLASS_ARMOUR:
    case ICLASS_JEWELLERY: return !item_is_cursed(item);
    case ICLASS_POTION: return allow_potions && item.kind != POT_DECAY;
    default: return false;
    }
}

void curse_pack_item(item_record& item) {
    if (item.item_class != ICLASS_POTION) {
        curse_item(item);
        return;
    }
    item.kind = POT_DECAY;
    clear_item_flags(item, IFLAG_FULLY_KNOWN);
}

}  // namespace

// The k-th eligible item replaces the choice on one chance in k: each is equally likely.
bool curse_an_item(bool allow_potions) {
    item_record* chosen = nullptr;
    int count = 0;
    // The count rises only for eligible items, so the first is taken at 1 in 1. With three, it
    // survives at 1/2 times 2/3, which is 1/3.
    for (item_record& item : you.inventory)
        if (curse_can_fall_on(item, allow_potions) && one_chance_in(++count))
            chosen = &item;
    if (chosen == nullptr)
        return false;
    curse_pack_item(*chosen);
    return true;
}
