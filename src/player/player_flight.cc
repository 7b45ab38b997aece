// Whether the player flies or levitates.
#include "player/player_flight.h"

#include "items/item_kinds.h"
#include "world/player.h"

namespace {

bool wears_amulet_of_controlled_flight() {
    const int slot = you.equipment[EQ_AMULET];
    // An empty slot is negative, and the bounds must hold before the number indexes the pack.
    if (slot < 0 || slot >= ENDOFPACK)
        return false;
    const item_record& amulet = you.inventory[slot];
    return amulet.item_class == ICLASS_JEWELLERY && amulet.kind == AMU_CONTROLLED_FLIGHT;
}

}  // namespace

int player_flight_mode() {
    // Levitation is tested first: controlled flight alone, by spell or amulet, does not lift the
    // player.
    if (you.duration[DURATION_LEVITATION] <= 0)
        return 0;
    if (you.duration[DURATION_CONTROLLED_FLIGHT] > 0 || wears_amulet_of_controlled_flight())
        return 1;
    return 2;
}
