/*
 * Shows the pack listing with gold values by setting one global for the call; the item lines read
 * it, and the guard clears it on return.
 */
#include "items/inventory_valued.h"

#include "core/global_resets.h"
#include "items/item_prompts.h"

int inventory_value_mode = 0;

static const global_reset_registration inventory_value_mode_reset_registration(
    135, [] { inventory_value_mode = 0; }, {"inventory_value_mode"});

int show_inventory_valued(int selector, int value_mode) {
    inventory_value_mode_guard guard(value_mode);
    return static_cast<unsigned char>(run_inventory_selection_menu(nullptr, MENU_INVENTORY, selector, 0));
}
