// Whether an item sits in the player's pack, and which equipment slot holds it.
#include "items/pack_equipment.h"

#include "world/player.h"

bool item_is_in_pack(const item_record& item) { return item.x == -1 && item.y == -1; }

int pack_item_equip_slot(const item_record& item) {
    if (!item_is_in_pack(item) || item.link < 0 || item.link >= ENDOFPACK)
        return -1;
    for (int slot = 0; slot < NUM_EQUIP; ++slot) {
        if (you.equipment[slot] == item.link)
            return slot;
    }
    return -1;
}
