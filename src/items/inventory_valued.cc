#include "items/inventory_valued.h"

#include <vector>

#include "core/global_resets.h"
#include "items/inventory_lists.h"
#include "world/player.h"
#include "ui/inv_menu.h"

int inventory_value_mode = 0;

static const global_reset_registration inventory_value_mode_reset_registration(
    135, [] { inventory_value_mode = 0; }, {"inventory_value_mode"});

int show_inventory_valued(int /*selector*/, int value_mode) {
    inventory_value_mode_guard guard(value_mode);
    std::vector<const item_record*> items;
    for (const item_record& item : you.inventory)
        if (item_record_in_use(item))
            items.push_back(&item);
    InvMenu menu(0);
    menu.set_type(MENU_INVENTORY);
    make_inventory_title(menu, "");
    load_items_into_menu(menu, items);
    menu.show();
    return static_cast<unsigned char>(menu.last_key);
}
