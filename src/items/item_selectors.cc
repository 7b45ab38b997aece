// Which pack items an item prompt lists.
#include "items/item_selectors.h"

#include "items/identification.h"
#include "items/pack_equipment.h"
#include "lua/lua_state_manager.h"
#include "ui/inv_menu.h"
#include "world/player.h"

// Filters the player's pack by a selector, which is either an item class or a negative code, and
// fills a menu with what passes. The built-in class rules run first; the user's Lua hook is asked
// only when they refuse the item and the selector is SELECTOR_WIELDABLE. The matches travel as
// pointers into you.inventory, so they hold only while the pack's storage stays put.
bool item_matches_selector_class(const item_record& item, int selector) {
    const int cls = item.item_class;
    if (selector == SELECTOR_ANY || selector == cls)
        return true;
    if ((selector == ICLASS_WEAPON || selector == SELECTOR_WIELDABLE)
        && (cls == ICLASS_WEAPON || cls == ICLASS_STAFF || cls == ICLASS_MISC))
        return true;
    if (selector == ICLASS_MISSILE && cls == ICLASS_WEAPON)
        return true;
    if (selector == ICLASS_SCROLL && cls == ICLASS_BOOK)
        return true;
    if (selector == SELECTOR_UNIDENTIFIED)
        return !item_fully_identified(item);
    if (selector == SELECTOR_EQUIPPED)
        return pack_item_equip_slot(item) != -1;
    return false;
}

bool item_wieldable_by_hook(const item_record& item, int selector) {
    return selector == SELECTOR_WIELDABLE
           && user_lua.call_lua_predicate(false, "ch_item_wieldable", "u", static_cast<const void*>(&item));
}

bool item_matches_selector(const item_record& item, int selector) {
    return item_matches_selector_class(item, selector) || item_wieldable_by_hook(item, selector);
}

// Appends without clearing out, so a caller that reuses the vector keeps its earlier entries.
void pack_items_matching(std::vector<const item_record*>& out, int selector) {
    for (const item_record& item : you.inventory)
        if (item_record_in_use(item) && item_matches_selector(item, selector))
            out.push_back(&item);
}

namespace {

const char* empty_listing_title(int selector) {
    switch (selector) {
    case ICLASS_WEAPON: case SELECTOR_WIELDABLE: return "You aren't carrying any weapons.";
    case SELECTOR_UNIDENTIFIED: return "You don't have any unidentified items.";
    case SELECTOR_ANY: return "You aren't carrying anything.";
    default: return "You aren't carrying any such object.";
    }
}

}  // namespace

void show_inventory_of_type(InvMenu& menu, int selector, const inventory_entry_transform& transform) {
    std::vector<const item_record*> items;
    pack_items_matching(items, selector);
    load_items_into_menu(menu, items, transform);
    // The items must be loaded first, because the title depends on the menu's count: an empty
    // string when something was listed, otherwise the reason for the empty list.
    make_inventory_title(menu, menu.item_count() > 0 ? std::string() : empty_listing_title(selector));
}
