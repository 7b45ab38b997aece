// What the player has equipped, as the item code asks it.
#include "player/player_equipment.h"

#include "items/artefact.h"
#include "world/player.h"

const item_record* player_equipped_item(int slot) {
    const item_record* item = you.equipped_item(slot);
    return item && item_record_in_use(*item) ? item : nullptr;
}

const item_record* player_shield() { return player_equipped_item(EQ_SHIELD); }

int sum_artefact_property(int property, bool count_unidentified) {
    int sum = 0;
    for (int slot = EQ_WEAPON; slot <= EQ_AMULET; ++slot) {
        const item_record* item = player_equipped_item(slot);
        if (!item || (slot == EQ_WEAPON && item->item_class != ICLASS_WEAPON))
            continue;
        if (!item_is_random_artefact(*item) && !item_is_fixed_artefact(*item))
            continue;
        if (count_unidentified || (item->flags & IFLAG_PROPS_KNOWN))
            sum += artefact_property(*item, property);
    }
    return sum;
}

