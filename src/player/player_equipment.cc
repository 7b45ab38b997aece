// What the player has equipped, as the item code asks it.
#include "player/player_equipment.h"

#include "items/artefact.h"
#include "player/player.h"

const item_record* player_equipped_item(int slot) {
    const item_record* item = you.equipped_item(slot);
    return item && item_record_in_use(*item) ? item : nullptr;
}

const item_record* player_shield() { return player_equipped_item(EQ_SHIELD); }

int worn_artefact_property(int property) {
    int sum = 0;
    for (int slot = 0; slot < NUM_EQUIP; ++slot)
        if (const item_record* item = player_equipped_item(slot); item && item_is_artefact(*item))
            sum += artefact_property(*item, property);
    return sum;
}
