// What the player has equipped, as the item code asks it.
#include "player/player_equipment.h"

#include <bit>

#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_properties.h"
#include "world/player.h"

// An item not in use is turned into null here, so the functions below need only one null test.
const item_record* player_equipped_item(int slot) {
    const item_record* item = you.equipped_item(slot);
    return item && item_record_in_use(*item) ? item : nullptr;
}

const item_record* player_shield() { return player_equipped_item(EQ_SHIELD); }

unsigned filled_equipment_slots() {
    // The comparison gives 0 or 1 and is shifted to the slot's place: slots 0 and 6 filled give 1
    // + 64 = 65.
    unsigned slots = 0;
    for (int slot = 0; slot < NUM_EQUIP; ++slot)
        slots |= static_cast<unsigned>(you.equipment[slot] >= 0) << slot;
    return slots;
}

int sum_artefact_property(int property, bool count_unidentified) {
    // The property becomes an array index further down, so a value out of range must leave here.
    if (property < 0 || property >= NUM_ARTEFACT_PROPERTIES)
        return 0;
    int sum = 0;
    // An empty slot adds nothing; most of the ten are empty.
    for (unsigned slots = filled_equipment_slots(); slots != 0; slots &= slots - 1) {
        // The lowest set bit is the next slot, and the loop step clears it: 65 gives slot 0, then
        // 64 gives slot 6, then 0 ends the loop.
        const int slot = std::countr_zero(slots);
        const item_record* item = player_equipped_item(slot);
        // A set bit says only that the slot names a pack slot, so the item may still be null.
        if (!item || (slot == EQ_WEAPON && item->item_class != ICLASS_WEAPON))
            continue;
        if (!item_is_random_artefact(*item) && !item_is_fixed_artefact(*item))
            continue;
        // The remembered properties are kept by equipment slot, so the memo passed must belong to
        // the slot the item came from.
        if (count_unidentified || (item->flags & IFLAG_PROPS_KNOWN))
            sum += remembered_artefact_properties(you.artefact_memos[slot], *item)[property];
    }
    return sum;
}


namespace {

bool kind_counts(const item_record& item, int kind, bool count_unidentified) {
    return item.kind == kind && (count_unidentified || item_kind_known(item));
}

// The result is a truth value returned as int, so it is 0 or 1.
int worn_of_class(int slot, int item_class, int kind, bool count_unidentified) {
    const item_record* item = player_equipped_item(slot);
    return item && item->item_class == item_class && kind_counts(*item, kind, count_unidentified);
}

// Both the count and the plus sums go through this one filter, and only the value function
// differs. Rings of +3 and -1 of the same kind sum to 2.
int ring_sum(int kind, bool count_unidentified, int (*value)(const item_record&)) {
    int sum = 0;
    for (int slot : {EQ_LEFT_RING, EQ_RIGHT_RING}) {
        const item_record* ring = player_equipped_item(slot);
        if (ring && ring->item_class == ICLASS_JEWELLERY && kind_counts(*ring, kind, count_unidentified))
            sum += value(*ring);
    }
    return sum;
}

int armour_ego_in(int slot, int ego) {
    const item_record* item = player_equipped_item(slot);
    return item && item->item_class == ICLASS_ARMOUR && armour_ego(*item) == ego;
}

}  // namespace

int count_worn_subtype(int slot_or_group, int kind, bool count_unidentified) {
    switch (slot_or_group) {
    // Passing true means a wielded weapon counts by its kind whether or not the caller asked for
    // unidentified items.
    case EQ_WEAPON: return worn_of_class(EQ_WEAPON, ICLASS_WEAPON, kind, true);
    case WORN_STAFF: return worn_of_class(EQ_WEAPON, ICLASS_STAFF, kind, count_unidentified);
    case WORN_RINGS:
        return ring_sum(kind, count_unidentified, [](const item_record&) { return 1; });
    case WORN_RING_PLUSES:
        return ring_sum(kind, true, [](const item_record& ring) { return int{ring.plus}; });
    case WORN_RING_SECOND_PLUSES:
        return ring_sum(kind, true, [](const item_record& ring) { return int{ring.plus2}; });
    case WORN_ARMOUR: return 0;
    default: break;
    }
    // Slot 0 was handled in the switch, so the valid range starts at the cloak. From here only the
    // item's kind is compared, not its class.
    if (slot_or_group < EQ_CLOAK || slot_or_group > EQ_AMULET)
        return 0;
    const item_record* item = player_equipped_item(slot_or_group);
    return item && kind_counts(*item, kind, count_unidentified);
}

int count_worn_ego(int slot_or_group, int ego) {
    if (slot_or_group == EQ_WEAPON) {
        const item_record* weapon = player_equipped_item(EQ_WEAPON);
        return weapon && weapon->item_class == ICLASS_WEAPON && weapon_brand(*weapon) == ego;
    }
    if (slot_or_group == WORN_ARMOUR)
        return count_worn_armour_ego(ego);
    // The range ends at the body armour, so ring and amulet slots give 0.
    if (slot_or_group >= EQ_CLOAK && slot_or_group <= EQ_BODY_ARMOUR)
        return armour_ego_in(slot_or_group, ego);
    return 0;
}

int count_worn_armour_ego(int ego) {
    int count = 0;
    // Relies on the armour slots having consecutive numbers from cloak to body armour.
    for (int slot = EQ_CLOAK; slot <= EQ_BODY_ARMOUR; ++slot)
        count += armour_ego_in(slot, ego);
    return count;
}
