#include "player/player_resistances.h"

#include "items/identification.h"
#include "world/player.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "player/player_equipment.h"

namespace {

bool worn_kind(int slot, int kind, bool count_unidentified) {
    const item_record* item = player_equipped_item(slot);
    return item && item->kind == kind && (count_unidentified || item_kind_known(*item));
}

}  // namespace

// TODO: the unidentified items are left out once the resistances of items are counted.
int player_fire_resistance(bool) { return you.fire_resistance(); }
int player_cold_resistance(bool) { return you.cold_resistance(); }
int player_poison_resistance(bool) { return you.poison_resistance(); }
int player_negative_energy_resistance(bool) { return you.negative_energy_resistance(); }
int player_electricity_resistance(bool) { return you.electricity_resistance(); }

// TODO: the sustain abilities of artefacts.
int player_sustain_abilities(bool count_unidentified) {
    return worn_kind(EQ_LEFT_RING, RING_SUSTAIN_ABILITIES, count_unidentified) +
           worn_kind(EQ_RIGHT_RING, RING_SUSTAIN_ABILITIES, count_unidentified);
}

bool player_teleport_control(bool count_unidentified) {
    return you.duration[DURATION_TELEPORT_CONTROL] > 0 ||
           worn_kind(EQ_LEFT_RING, RING_TELEPORT_CONTROL, count_unidentified) ||
           worn_kind(EQ_RIGHT_RING, RING_TELEPORT_CONTROL, count_unidentified) ||
           you.mutation[MUT_TRANSLOCATION_CONTROL] > 0;
}

// TODO: the same effects from elsewhere (clarity from mutation 36, controlled flight from
// the transformation and the spell).
bool amulet_effect_active(int amulet_kind, bool count_unidentified) {
    return worn_kind(EQ_AMULET, amulet_kind, count_unidentified);
}
