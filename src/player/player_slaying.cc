/*
 * Picks one of two parallel sets of sources by to_hit and adds the same duration share to either;
 * unidentified rings count too.
 */
#include "player/player_slaying.h"

#include <algorithm>

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "player/player_equipment.h"
#include "world/player.h"

int slaying_bonus(bool to_hit) {
    int bonus = to_hit ? count_worn_subtype(WORN_RING_PLUSES, RING_SLAYING, true) +
                             sum_artefact_property(ARTP_ACCURACY, true)
                       : count_worn_subtype(WORN_RING_SECOND_PLUSES, RING_SLAYING, true) +
                             sum_artefact_property(ARTP_DAMAGE, true);
    // A duration of 39 adds 3; from 78 on it adds 6.
    return bonus + std::min(you.duration[DURATION_SLAYING] / 13, 6);
}
