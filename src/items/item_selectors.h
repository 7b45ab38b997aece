// Which pack items an item prompt lists: the selectors and the pack listing by selector.
#pragma once

#include <vector>

#include "items/inventory_lists.h"
#include "world/item_record.h"

class InvMenu;

// A selector is an item class 0 to 15 or one of these codes.
enum item_selector : int {
    SELECTOR_ANY = -1,
    SELECTOR_WIELDABLE = -2,
    SELECTOR_UNIDENTIFIED = -3,
    SELECTOR_EQUIPPED = -4,
};

// The class rules: weapons with wieldables take staves and miscellany, missiles take
// weapons, scrolls take books; -3 not fully identified, -4 equipped.
bool item_matches_selector_class(const item_record& item, int selector);
// Only for SELECTOR_WIELDABLE: the user's hook "ch_item_wieldable" (default false).
bool item_wieldable_by_hook(const item_record& item, int selector);
bool item_matches_selector(const item_record& item, int selector);
// The used pack items that match, in slot order.
void pack_items_matching(std::vector<const item_record*>& out, int selector);
// Loads the matching pack items and titles the menu with the burden line, or with the reason
// why it is empty.
void show_inventory_of_type(InvMenu& menu, int selector, const inventory_entry_transform& transform = nullptr);
