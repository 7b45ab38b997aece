// What the player has equipped, as the item code asks it.
#include "player/player_equipment.h"

#include "player/player.h"

const item_record* player_equipped_item(int slot) {
    if (slot < 0 || slot >= NUM_EQUIP)
        return nullptr;
    const int pack_slot = you.equipment[slot];
    if (pack_slot < 0 || pack_slot >= ENDOFPACK || !item_record_in_use(you.inventory[pack_slot]))
        return nullptr;
    return &you.inventory[pack_slot];
}

const item_record* player_shield() { return player_equipped_item(EQ_SHIELD); }
