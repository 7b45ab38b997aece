// What happens when the player lets go of the wielded weapon.
#include "items/weapon_release.h"

#include <string>

#include "core/game_state.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/special_wield.h"
#include "items/unequip_effects.h"
#include "player/magic_points.h"
#include "ui/message.h"
#include "world/player.h"
#include "magic/miscast.h"
#include "magic/spell_schools.h"

namespace {

// Undoes what a wielded item gave when it leaves the hands. unwield_effects first clears the
// weapon slot and the special wield in the player record, then acts on the item, which stays in
// its pack slot. Weapons go on to release_weapon, which treats fixed artefacts by themselves and
// takes the others through their artefact properties and brand. Turning messages off silences text
// about the item, but changes of state and miscast effects happen either way.
constexpr int shadow_sight_cost = 2;

void clear_plusses(item_record& item) {
    item.plus = 0;
    item.plus2 = 0;
}

void release_fixed_artefact(item_record& weapon, bool show_messages) {
    switch (weapon.special) {
    case SPWPN_SINGING_SWORD:
        if (show_messages)
            mpr("The Singing Sword sighs.", MSGCH_TALK);
        break;
    case SPWPN_WRATH_OF_TROG:
        if (show_messages)
            mpr("You feel less violent.");
        break;
    case SPWPN_SCYTHE_OF_CURSES:
    case SPWPN_STAFF_OF_OLGREB: clear_plusses(weapon); break;
    case SPWPN_STAFF_OF_WUCAD_MU:
        clear_plusses(weapon);
        miscast_effect(SCHOOL_DIVINATION, 9, 90, MISCAST_SEVERITY_COMPUTED, "the Staff of Wucad Mu");
        break;
    default: break;
    }
}

// Each text starts with a space because it is joined to the weapon's name. Null sends
// release_brand on to its other cases.
const char* brand_end_format(int brand) {
    switch (brand) {
    case SPWPN_FLAMING: return " stops flaming.";
    case SPWPN_FREEZING: case SPWPN_HOLY_WRATH: return " stops glowing.";
    case SPWPN_ELECTROCUTION: return " stops crackling.";
    case SPWPN_VENOM: return " stops dripping with poison.";
    default: return nullptr;
    }
}

void release_brand(item_record& weapon, int brand, bool show_messages) {
    if (const char* ending = brand_end_format(brand)) {
        if (show_messages)
            mpr(item_display_name(weapon, DESC_CAP_YOUR) + ending);
    } else if (brand == SPWPN_PROTECTION) {
        if (show_messages)
            mpr("You feel less protected.");
        you.redraw_armour_class = true;
    } else if (brand == SPWPN_VAMPIRICISM) {
        if (show_messages)
            mpr("You feel the strange hunger wane.");
    } else if (brand == SPWPN_DISTORTION) {
        // With or without messages.
        miscast_effect(SCHOOL_TRANSLOCATION, 9, 90, MISCAST_SEVERITY_COMPUTED, "a distortion effect");
    }
    // Timer and ego are cleared together, so no timer is left running for a brand the weapon has
    // lost. This comes after the ending text, which needs the name the weapon had with its brand.
    if (you.duration[DURATION_WEAPON_BRAND] > 0) {
        you.duration[DURATION_WEAPON_BRAND] = 0;
        set_item_ego(weapon, ICLASS_WEAPON, SPWPN_NORMAL);
        mpr("Your branding evaporates.");
    }
}

void release_weapon(item_record& weapon, bool show_messages) {
    if (item_is_fixed_artefact(weapon)) {
        release_fixed_artefact(weapon, show_messages);
        return;
    }
    // Read before the artefact properties are taken off, so the endings below go by the value the
    // weapon had in hand.
    const int brand = weapon_brand(weapon);
    if (item_is_random_artefact(weapon) || item_is_unrandom_artefact(weapon))
        remove_artefact_properties(weapon);
    if (brand != SPWPN_NORMAL)
        release_brand(weapon, brand, show_messages);
}

}  // namespace

void unwield_effects(bool show_messages) {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot == -1)
        return;
    // Emptied before the effects below: recalc_max_magic_points is given no item, so it can learn
    // only from shared state that the staff is gone.
    you.equipment[EQ_WEAPON] = -1;
    you.special_wield = SPECIAL_WIELD_NONE;
    you.wield_change = true;
    // A slot number outside the pack is still cleared above, but must not index the inventory.
    if (slot < 0 || slot >= ENDOFPACK)
        return;
    item_record& item = you.inventory[slot];
    if (item.item_class == ICLASS_MISC && item.kind == MISC_LANTERN_OF_SHADOWS && game_state.change_los_radius_hook)
        game_state.change_los_radius_hook(shadow_sight_cost);
    if (item.item_class == ICLASS_WEAPON) {
        release_weapon(item, show_messages);
        return;
    }
    if (item.item_class == ICLASS_STAFF && item.kind == STAFF_POWER)
        recalc_max_magic_points();
}
