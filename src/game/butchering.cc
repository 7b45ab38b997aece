// Whether the player's current activity is butchering a given floor item.
#include "game/butchering.h"

#include "core/level_state.h"
#include "game/activity_queue.h"
#include "player/player.h"

bool item_is_being_butchered(const item_record* item) {
    if (!item || current_activity_kind() != ACT_BUTCHER)
        return false;
    const int index = you.activity_queue.front().parm1;
    return index >= 0 && index < MAX_ITEMS && &current_level.items[index] == item;
}
