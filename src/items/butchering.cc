// Whether the player's current activity is butchering a given floor item, and its corpse.
#include "items/butchering.h"

#include "world/level_state.h"
#include "names/activity_kinds.h"
#include "world/player_activity.h"
#include "world/player.h"

// Both functions work through an item's slot in the level's array: one compares the address of the
// activity's target slot with the given item, the other checks what a slot holds now.
bool item_is_being_butchered(const item_record* item) {
    if (!item || current_activity_kind() != ACT_BUTCHER)
        return false;
    const int index = you.activity_queue.front().parm1;
    // The range test must come first, since it guards the array index.
    return index >= 0 && index < MAX_ITEMS && &current_level.items[index] == item;
}

item_record* corpse_under_player(int index) {
    if (index < 0 || index >= MAX_ITEMS)
        return nullptr;
    item_record& item = current_level.items[index];
    if (!item_record_in_use(item) || item.item_class != ICLASS_CORPSE || item.x != you.grid_pos.x ||
        item.y != you.grid_pos.y)
        return nullptr;
    return &item;
}
