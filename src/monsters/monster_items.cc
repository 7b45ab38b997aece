#include "monsters/monster_items.h"

#include "world/level_state.h"
#include "items/item_properties.h"
#include "items/item_stacking.h"
#include "items/level_item_removal.h"
#include "items/item_kinds.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"

namespace {

constexpr int body_armour_slot = 6;

bool holds_item(const monsters& monster, int slot) {
    return slot >= 0 && slot < NUM_MONSTER_SLOTS && monster.inventory[slot] != NO_ITEM;
}

// An empty slot receives the item; a filled one only a stack that merges with what it holds.
bool monster_take_item(monsters& monster, int item_index, int slot, bool messages) {
    item_record& item = current_level.items[item_index];
    if (holds_item(monster, slot)) {
        item_record& held = current_level.items[monster.inventory[slot]];
        if (!items_can_stack(held, item, false))
            return false;
        held.quantity = static_cast<short>(held.quantity + item.quantity);
        destroy_level_item(item_index, false);
        return true;
    }
    unlink_level_item(item_index);
    item.x = 0;
    item.y = 0;
    item.link = NO_ITEM;
    monster.inventory[slot] = static_cast<short>(item_index);
    monster_equip(monster, item, slot, messages);
    return true;
}

// The first of the two weapon slots that is empty, the weapon slot preferred; -1 when both hold
// something.
int free_weapon_slot(const monsters& monster) {
    if (!holds_item(monster, MSLOT_WEAPON))
        return MSLOT_WEAPON;
    return holds_item(monster, MSLOT_ALT_WEAPON) ? -1 : MSLOT_ALT_WEAPON;
}

int slot_for_item(const monsters& monster, const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON: return free_weapon_slot(monster);
    case ICLASS_MISSILE: return MSLOT_MISSILE;
    case ICLASS_ARMOUR: return armour_slot(item) == body_armour_slot ? MSLOT_ARMOUR : -1;
    case ICLASS_WAND: return monster.hit_dice <= 13 ? MSLOT_WAND : -1;
    case ICLASS_SCROLL: return MSLOT_SCROLL;
    case ICLASS_POTION: return MSLOT_POTION;
    case ICLASS_MISC: return item.kind == MISC_RUNE_OF_ZOT ? -1 : MSLOT_MISCELLANY;
    case ICLASS_GOLD: return MSLOT_GOLD;
    default: return -1;
    }
}

}  // namespace

item_record* monster_inventory_item(const monsters& monster, int slot) {
    if (!holds_item(monster, slot))
        return nullptr;
    return &current_level.items[monster.inventory[slot]];
}

item_record* monster_launcher(const monsters& monster) {
    for (int slot : {MSLOT_WEAPON, MSLOT_ALT_WEAPON})
        if (item_record* item = monster_inventory_item(monster, slot); item && item_is_launcher(*item))
            return item;
    return nullptr;
}

bool monster_has_ranged_weapon(const monsters& monster) {
    const item_record* missiles = monster_inventory_item(monster, MSLOT_MISSILE);
    return missiles && item_record_in_use(*missiles) &&
           missile_fire_mode(monster, monster_launcher(monster), *missiles) != 0;
}

bool monster_pickup_item(monsters& monster, int item_index, bool messages, bool forced) {
    if (!forced && (monster.behaviour != BEH_WANDER || monster_is_indifferent(monster)))
        return false;
    const int slot = slot_for_item(monster, current_level.items[item_index]);
    return slot >= 0 && monster_take_item(monster, item_index, slot, messages);
}

bool monster_pickup_missile(monsters& monster, int item_index, bool messages) {
    return monster_take_item(monster, item_index, MSLOT_MISSILE, messages);
}

void monster_equip(monsters& monster, const item_record& item, int /*slot*/, bool /*messages*/) {
    if (item.item_class == ICLASS_WEAPON && weapon_brand(item) == SPWPN_PROTECTION)
        monster.armour_class += 5;
    if (item.item_class != ICLASS_ARMOUR)
        return;
    monster.armour_class += item_table_property(item, 0);
    if (item.plus >= -19 && item.plus <= 19)
        monster.armour_class += item.plus;
    monster.evasion += item_table_property(item, 1) / 2;
    if (monster.evasion < 1)
        monster.evasion = 1;
}
