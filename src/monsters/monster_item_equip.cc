/*
 * Applies and takes back what a weapon or suit of armour does to its bearer, and tells the player
 * as much as they can perceive. Both directions first ask whether the slot counts as worn, then
 * change the statistics whether or not anyone watches. Messages pass through a gate that remembers
 * its answer about perception; the overloads taking a bool make a fresh gate for the one call.
 */
#include "monsters/monster_item_equip.h"

#include <string>

#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_predicates.h"
#include "items/item_properties.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "monsters/monster_queries.h"
#include "world/monster.h"

namespace {

constexpr int protection_armour_class = 5;

// The brand texts of wielding; null where the brand shows nothing.
const char* wield_brand_text(int brand) {
    switch (brand) {
    case SPWPN_FLAMING: return "It bursts into flame!";
    case SPWPN_FREEZING: return "It glows with a cold blue light!";
    case SPWPN_HOLY_WRATH: return "It softly glows with a divine radiance!";
    case SPWPN_ELECTROCUTION: return "You hear the crackle of electricity.";
    case SPWPN_VENOM: return "It begins to drip with poison!";
    case SPWPN_DRAINING: return "You sense an unholy aura.";
    case SPWPN_FLAME: return "It glows red for a moment.";
    case SPWPN_FROST: return "It is covered in frost.";
    case SPWPN_DISRUPTION: return "You sense a holy aura.";
    case SPWPN_DISTORTION: return "Its appearance distorts for a moment.";
    case SPWPN_RETURNING: return "It wiggles slightly.";
    default: return nullptr;
    }
}

const char* unwield_brand_text(int brand) {
    switch (brand) {
    case SPWPN_FLAMING: return "It stops flaming.";
    case SPWPN_HOLY_WRATH: return "It stops glowing.";
    case SPWPN_ELECTROCUTION: return "It stops crackling.";
    case SPWPN_VENOM: return "It stops dripping with poison.";
    case SPWPN_DISTORTION: return "Its appearance distorts for a moment.";
    default: return nullptr;
    }
}

void say_about(const monsters& monster, const char* format, const item_record& item) {
    mpr_fmt(format, monster.name(DESC_CAP_THE).c_str(), item_display_name(item, DESC_NOCAP_A).c_str());
}

// The brand becomes known only along with a text: a brand that shows nothing, such as protection,
// is left as unidentified as it was.
void show_brand(item_record& item, const char* text) {
    if (text == nullptr)
        return;
    mpr(text);
    set_ident_bits(item, IFLAG_KIND_KNOWN);
}

// The armour's share of armour class: its base, and its plus when that is a real one.
int armour_class_of(const item_record& armour) {
    const int base = item_table_property(armour, 0);
    // With a base of 4, a plus of 2 gives 6, while a plus of 60 is out of range and leaves 4.
    // Taking the armour off computes this again, so the plus must not change while it is worn, or
    // a different amount would be subtracted.
    return armour.plus >= -19 && armour.plus <= 19 ? base + armour.plus : base;
}

void clamp_evasion(monsters& monster) {
    if (monster.evasion < 1)
        monster.evasion = 1;
}

// Only the hands and the body wear anything: the weapon slot (and the alternate of a monster
// fighting with two), and the armour slot.
bool worn_in_slot(const monsters& monster, const item_record& item, int slot) {
    if (item.item_class == ICLASS_WEAPON)
        return slot == MSLOT_WEAPON || (slot == MSLOT_ALT_WEAPON && monster_is_two_weapon(monster));
    return item.item_class == ICLASS_ARMOUR && slot == MSLOT_ARMOUR;
}

}  // namespace

// The first answer is kept without noting which monster it was for, so a gate must not be shared
// between monsters or kept after visibility may have changed.
bool item_message_gate::perceptible(const monsters& monster) {
    if (known_ < 0)
        known_ = monster.perceptible_to_player() ? 1 : 0;
    return known_ == 1;
}

void monster_equip(monsters& monster, item_record& item, int slot, item_message_gate& gate) {
    if (!worn_in_slot(monster, item, slot))
        return;
    if (item.item_class == ICLASS_WEAPON) {
        if (gate.open(monster))
            say_about(monster, "%s wields %s.", item);
        const int brand = weapon_brand(item);
        // The bonus stands outside the gate, since protection works on a monster nobody sees.
        if (brand == SPWPN_PROTECTION)
            monster.armour_class += protection_armour_class;
        if (brand != SPWPN_NORMAL && gate.open(monster))
            show_brand(item, wield_brand_text(brand));
        return;
    }
    if (gate.open(monster))
        say_about(monster, "%s wears %s.", item);
    monster.armour_class += armour_class_of(item);
    // Integer division drops the fraction toward zero: a penalty of -3 costs 1 point of evasion,
    // not 2.
    monster.evasion += item_table_property(item, 1) / 2;
    clamp_evasion(monster);
}

void monster_equip(monsters& monster, item_record& item, int slot, bool messages) {
    item_message_gate gate(messages);
    monster_equip(monster, item, slot, gate);
}

bool monster_unequip(monsters& monster, item_record& item, int slot, item_message_gate& gate, bool force) {
    // True here means that nothing hinders the removal; no statistic was changed for this slot, so
    // none is restored.
    if (!worn_in_slot(monster, item, slot))
        return true;
    // Asks for perception alone, not whether messages are wanted, so a silent attempt also reveals
    // the curse status. It precedes the refusal because a cursed item would otherwise return
    // before being marked.
    if (!force && gate.perceptible(monster))
        set_ident_bits(item, IFLAG_CURSE_KNOWN);
    // Refusing before any subtraction leaves armour class and evasion as they were.
    if (!force && is_cursed_item(item))
        return false;
    if (item.item_class == ICLASS_WEAPON) {
        if (gate.open(monster))
            say_about(monster, "%s unwields %s.", item);
        const int brand = weapon_brand(item);
        if (brand == SPWPN_PROTECTION)
            monster.armour_class -= protection_armour_class;
        if (brand != SPWPN_NORMAL && gate.open(monster))
            show_brand(item, unwield_brand_text(brand));
    } else {
        if (gate.open(monster))
            say_about(monster, "%s takes off %s.", item);
        monster.armour_class -= armour_class_of(item);
        monster.evasion -= item_table_property(item, 1) / 2;
        clamp_evasion(monster);
    }
    return true;
}

bool monster_unequip(monsters& monster, item_record& item, int slot, bool messages, bool force) {
    item_message_gate gate(messages);
    return monster_unequip(monster, item, slot, gate, force);
}
