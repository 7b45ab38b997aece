// Whether the player's current activity is butchering a given floor item.
#include "game/butchering.h"

// TODO: the activity queue; until it exists no activity is ever in progress, so nothing is
// being butchered.
bool item_is_being_butchered(const item_record* /*item*/) {
    return false;
}
