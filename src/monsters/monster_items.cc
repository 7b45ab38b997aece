/*
 * Moves items between the level and a monster's slots, each of which holds an index into the
 * level's item array or NO_ITEM. Pickup picks a rule by item class; the missile, armour and
 * plain-slot rules end in monster_take_item, which either merges the item into the held stack or
 * unlinks it from its cell and equips it. Dropping runs the other way: unequip, empty the slot,
 * hand the item to the monster's cell. The outermost call makes one message gate and passes it
 * down, so the nested steps share it.
 */
#include "monsters/monster_items.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_predicates.h"
#include "items/item_properties.h"
#include "items/item_stacking.h"
#include "items/level_item_removal.h"
#include "items/level_items.h"
#include "monsters/monster_item_equip.h"
#include "monsters/monster_missiles.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_weight.h"
#include "monsters/monster_weapon_pickup.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"

namespace {

constexpr int body_armour_slot = 6;
constexpr int largest_wand_user_hit_dice = 13;
constexpr int swap_energy = 2;
constexpr int corpse_meal_cap = 100;

// The range is tested before the array is read, so a slot number outside the inventory simply
// counts as empty.
bool holds_item(const monsters& monster, int slot) {
    return slot >= 0 && slot < NUM_MONSTER_SLOTS && monster.inventory[slot] != NO_ITEM;
}

std::string picked_up_name(const item_record& item) {
    return item.item_class == ICLASS_GOLD ? "some gold" : item_display_name(item, DESC_NOCAP_A);
}

void pay_for_pickup(monsters& monster) {
    // Both limits are strict. At speed 10, energy 25 pays nothing and 26 drops to 16; at speed 30,
    // 30 pays nothing and 31 drops to 1. The charge therefore never takes energy down to zero.
    if (monster.energy > 25 && monster.energy > monster.speed)
        monster.energy -= monster.speed;
}

bool pickup_missile(monsters& monster, int item_index, item_message_gate& gate, bool forced) {
    const item_record& item = current_level.items[item_index];
    // A monster that is caught leaves a stationary net where it is, even when forced.
    if (item.kind == MI_THROWING_NET && net_is_stationary(item) && monster_is_caught(monster))
        return false;
    const item_record* held = monster_missiles(monster);
    // Missiles that stack with those held need no throwing test, and forced skips it too. Forced
    // does not replace held missiles, though: monster_take_item still refuses a filled slot whose
    // stack does not match.
    if ((held && items_can_stack(*held, item, false)) || forced || monster_can_throw(monster, item))
        return monster_take_item(monster, item_index, MSLOT_MISSILE, gate, false);
    return false;
}

bool pickup_armour(monsters& monster, int item_index, item_message_gate& gate, bool forced) {
    if (armour_slot(current_level.items[item_index]) != body_armour_slot)
        return false;
    // The old armour has to be off and on the floor first, because monster_take_item would refuse
    // the filled slot. A failed drop ends the pickup with the old armour still worn.
    if (!monster_has_no_armour(monster)) {
        if (!forced || !monster_drop_item(monster, MSLOT_ARMOUR, gate))
            return false;
    }
    return monster_take_item(monster, item_index, MSLOT_ARMOUR, gate, false);
}

// Gives -1 for an item the monster leaves alone, which monster_pickup_item turns into a refusal. A
// monster of 13 hit dice takes a wand, one of 14 does not.
int plain_slot_of_class(const monsters& monster, const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WAND: return monster.hit_dice <= largest_wand_user_hit_dice ? MSLOT_WAND : -1;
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
    // The pointer leads into the level's item array, not to a copy, so writing through it changes
    // the held item and subtracting the array's start gives back its index.
    return &current_level.items[monster.inventory[slot]];
}

item_record* monster_missiles(const monsters& monster) { return monster_inventory_item(monster, MSLOT_MISSILE); }

bool monster_has_no_armour(const monsters& monster) { return !holds_item(monster, MSLOT_ARMOUR); }

// Exchanges the indexes only. Equipping and unequipping are left to the caller, as
// monster_swap_weapon_slots does around this call.
void monster_swap_inventory_slots(monsters& monster, int i, int j) {
    std::swap(monster.inventory[i], monster.inventory[j]);
}

item_record* monster_launcher(const monsters& monster) {
    for (int slot : {MSLOT_WEAPON, MSLOT_ALT_WEAPON})
        if (item_record* item = monster_inventory_item(monster, slot); item && item_is_launcher(*item))
            return item;
    return nullptr;
}

bool monster_has_ranged_weapon(const monsters& monster) {
    const item_record* missiles = monster_missiles(monster);
    return missiles && item_record_in_use(*missiles) &&
           missile_fire_mode(monster, monster_launcher(monster), *missiles) != 0;
}

bool monster_take_item(monsters& monster, int item_index, int slot, item_message_gate& gate, bool force_stack) {
    item_record& item = current_level.items[item_index];
    const bool merging = holds_item(monster, slot);
    // This refusal comes before any message or change, so a false return leaves the monster and
    // the item as they were.
    if (merging && !items_can_stack(current_level.items[monster.inventory[slot]], item, force_stack))
        return false;
    if (gate.open(monster))
        mpr_fmt("%s picks up %s.", monster.name(DESC_CAP_THE).c_str(), picked_up_name(item).c_str());
    if (merging) {
        // The held stack is already equipped; equipping it again would count its armour twice.
        item_record& held = current_level.items[monster.inventory[slot]];
        // A held stack of 5 and a find of 7 become 12. The found record is then destroyed, since
        // its quantity now lives in the held one; the pickup message had to read it earlier.
        held.quantity = static_cast<short>(held.quantity + item.quantity);
        destroy_level_item(item_index, false);
    } else {
        unlink_level_item(item_index);
        item.x = 0;
        item.y = 0;
        item.link = NO_ITEM;
        // The item keeps its index and its record in the level array; only the reference to it
        // moves from the cell to the slot.
        monster.inventory[slot] = static_cast<short>(item_index);
        monster_equip(monster, item, slot, gate);
    }
    pay_for_pickup(monster);
    return true;
}

bool monster_drop_item(monsters& monster, int slot, item_message_gate& gate) {
    if (!holds_item(monster, slot))
        return false;
    int index = monster.inventory[slot];
    item_record& item = current_level.items[index];
    // Unequipping leaves alone what the slot does not wear.
    if (!monster_unequip(monster, item, slot, gate, false))
        return false;
    // The message names the item before a merge on the cell can free its record.
    const std::string name = item_display_name(item, DESC_NOCAP_A);
    // The slot is emptied before the move, so it cannot be left naming a record that a merge has
    // freed. A failed move puts the same index back.
    monster.inventory[slot] = static_cast<short>(NO_ITEM);
    if (!move_item_to_grid(index, monster.x, monster.y)) {
        monster.inventory[slot] = static_cast<short>(index);
        monster_equip(monster, item, slot, gate);
        return false;
    }
    if (gate.open(monster))
        mpr_fmt("%s drops %s.", monster.name(DESC_CAP_THE).c_str(), name.c_str());
    return true;
}

bool monster_drop_item(monsters& monster, int slot, bool messages) {
    item_message_gate gate(messages);
    return monster_drop_item(monster, slot, gate);
}

void monster_swap_weapon_slots(monsters& monster, bool messages) {
    item_message_gate gate(messages);
    // Both pointers are fetched before the exchange, so alternate still means the item that ends
    // up in the weapon slot.
    item_record* weapon = monster_inventory_item(monster, MSLOT_WEAPON);
    item_record* alternate = monster_inventory_item(monster, MSLOT_ALT_WEAPON);
    // A weapon that will not come off ends the swap here, before the slots change or any energy is
    // spent.
    if (weapon && !monster_unequip(monster, *weapon, MSLOT_WEAPON, gate, false))
        return;
    monster_swap_inventory_slots(monster, MSLOT_WEAPON, MSLOT_ALT_WEAPON);
    if (alternate)
        monster_equip(monster, *alternate, MSLOT_WEAPON, gate);
    // Energy 2 pays and drops to 0, while energy 1 or less pays nothing.
    if ((weapon || alternate) && monster.energy > 1)
        monster.energy -= swap_energy;
}

void monster_swap_weapons(monsters& monster, bool messages) {
    const item_record* weapon = monster_inventory_item(monster, MSLOT_WEAPON);
    const item_record* alternate = monster_inventory_item(monster, MSLOT_ALT_WEAPON);
    if (weapon && (!item_is_launcher(*weapon) || is_cursed_item(*weapon)))
        return;
    if (!alternate || (weapon && item_is_launcher(*alternate)))
        return;
    monster_swap_weapon_slots(monster, messages);
}

void monster_swap_weapons(monsters& monster) { monster_swap_weapons(monster, true); }

bool monster_pickup_item(monsters& monster, int item_index, bool messages, bool forced) {
    if (!forced && (monster.behaviour != BEH_WANDER || monster_is_indifferent(monster)))
        return false;
    item_message_gate gate(messages);
    const item_record& item = current_level.items[item_index];
    // Forced reaches only the weapon, missile and armour rules. For corpses and the plain slots it
    // lifts no more than the behaviour test above.
    switch (item.item_class) {
    case ICLASS_WEAPON: return monster_pickup_weapon(monster, item_index, gate, forced);
    case ICLASS_MISSILE: return pickup_missile(monster, item_index, gate, forced);
    case ICLASS_ARMOUR: return pickup_armour(monster, item_index, gate, forced);
    case ICLASS_CORPSE: return monster_eat_corpse(monster, item_index, gate);
    default: break;
    }
    const int slot = plain_slot_of_class(monster, item);
    return slot >= 0 && monster_take_item(monster, item_index, slot, gate, false);
}

bool monster_pickup_missile(monsters& monster, int item_index, bool messages) {
    item_message_gate gate(messages);
    const item_record& item = current_level.items[item_index];
    item_record* launcher = monster_launcher(monster);
    // A launcher the missiles do not fit is left out of the valuation, so they are valued as
    // thrown by hand, which is 0 when they are not throwable.
    if (launcher && !missile_fits_launcher(item, *launcher))
        launcher = nullptr;
    return monster_pickup_better_missiles(monster, item_index, missile_attack_value(launcher, &item), gate);
}

bool monster_eat_corpse(monsters& monster, int item_index, item_message_gate& gate) {
    if (!monster_eats_corpses(monster))
        return false;
    const item_record& corpse = current_level.items[item_index];
    // The division comes before the 1 is added, so even a draw of 0 heals 1 point; a draw of 250
    // heals 3.
    const int gain = random2(monster_type_weight(corpse.plus)) / 100 + 1;
    // The cap limits the meal, not the monster: 98 with a gain of 5 becomes 100, while 120 stays
    // 120 because the outer max keeps the higher figure.
    monster.hit_points = std::max(monster.hit_points, std::min(monster.hit_points + gain, corpse_meal_cap));
    if (monster.max_hit_points < monster.hit_points)
        monster.max_hit_points = monster.hit_points;
    if (gate.open(monster))
        mpr_fmt("%s eats %s.", monster.name(DESC_CAP_THE).c_str(), item_display_name(corpse, DESC_NOCAP_THE).c_str());
    destroy_level_item(item_index, false);
    return true;
}
