// Whether equipment other than one item gives an artefact property.
#include "player/other_equipment.h"

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "world/player.h"

namespace {

// Covers jewellery whose ordinary kind gives the property, artefact or not. A false result is not
// final, since the caller still checks the item's artefact properties.
bool jewellery_gives(int eq, const item_record& item, int property) {
    if (item.item_class != ICLASS_JEWELLERY)
        return false;
    if (eq == EQ_LEFT_RING || eq == EQ_RIGHT_RING)
        return (item.kind == RING_LEVITATION && property == ARTP_LEVITATE)
               || (item.kind == RING_TELEPORTATION && property == ARTP_CAN_TELEPORT)
               || (item.kind == RING_INVISIBILITY && property == ARTP_INVISIBLE);
    return eq == EQ_AMULET && item.kind == AMU_RAGE && property == ARTP_BERSERK;
}

}  // namespace

bool other_equipment_has_property(int skip_pack_slot, int property) {
    for (int eq = EQ_WEAPON; eq < NUM_EQUIP; ++eq) {
        const int slot = you.equipment[eq];
        // A negative slot means nothing is worn there. The skipped item is matched by its place in
        // the pack, not by its equipment slot.
        if (slot < 0 || slot >= ENDOFPACK || slot == skip_pack_slot)
            continue;
        const item_record& item = you.inventory[slot];
        // The weapon slot can hold something other than a weapon, and such an item gives nothing
        // by being wielded.
        if (!item_record_in_use(item) || (eq == EQ_WEAPON && item.item_class != ICLASS_WEAPON))
            continue;
        if (jewellery_gives(eq, item, property))
            return true;
        if (item_is_random_artefact(item) && artefact_property(item, property) != 0)
            return true;
    }
    return false;
}
