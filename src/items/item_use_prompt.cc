/*
 * Turns a finished or cancelled item choice into a slot or -1, and records what using an item
 * taught about its kind.
 */
#include "items/item_use_prompt.h"

#include "items/identification.h"
#include "items/item_prompts.h"
#include "player/canned_messages.h"
#include "ui/inv_menu.h"

int prompt_for_item_to_use(const std::string& prompt, int selector, int operation_key) {
    const int slot = prompt_for_inventory_item(prompt, MENU_INVENTORY, selector, true, true, true, 0, nullptr,
                                               operation_key);
    // Slot 0 is a valid choice; only negative answers count as cancelled.
    if (slot >= 0)
        return slot;
    print_canned_message(MSG_OK);
    return -1;
}

void learn_kind_by_use(int item_class, int kind, bool noticed) {
    set_kind_id_state(item_class, kind, noticed ? ID_KNOWN : ID_TRIED);
}
