/*
 * Improves the gear the player has wielded or worn, changing the records in you.inventory that
 * you.equipment points to. Weapons and armour follow the same path: pick the item, test whether
 * the attempt fails, then either raise a plus and lift the curse, or let enchant_failed lift the
 * curse alone. Making a brand last is separate: brand_side_effect plays out the brand's effect and
 * decides whether affix_weapon_brand may stop the timer. The results report whether something
 * noticeable happened.
 */
#include "items/enchanting.h"

#include <string>

#include "combat/bolt.h"
#include "combat/explosion.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "magic/miscast.h"
#include "magic/torment.h"
#include "magic/view_spells.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int glowing_interest = 16;

void say_nothing_happens(bool quiet) {
    if (!quiet)
        print_canned_message(MSG_NOTHING_HAPPENS);
}

// Points into you.inventory, so changes made through it are permanent; null when nothing is
// wielded.
item_record* wielded_item() {
    const int slot = you.equipment[EQ_WEAPON];
    return slot < 0 ? nullptr : &you.inventory[slot];
}

std::string your_name(const item_record& item) { return item_display_name(item, DESC_CAP_YOUR); }

bool is_cursed(const item_record& item) { return (item.flags & IFLAG_CURSED) != 0; }
void uncurse(item_record& item) { item.flags &= ~IFLAG_CURSED; }

// Plusses of 4 and more resist: at +n the attempt fails when random2(9) < n.
bool weapon_enchant_fails(const item_record& item, int value) {
    // Artefacts fail without a draw, and below +4 there is neither a draw nor a failure. At +4 the
    // chance of failure is 4 in 9, and from +9 on it is certain.
    return item_is_artefact(item) || (value >= 4 && random2(9) < value);
}

// The message for missiles ignores quiet and is red although their accuracy is what rises.
void announce_weapon_glow(const item_record& item, const std::string& name, int which, bool quiet) {
    if (item.item_class == ICLASS_MISSILE)
        mpr_fmt("%s %s red for a moment.", name.c_str(), item.quantity > 1 ? "glow" : "glows");
    else if (!quiet)
        mpr_fmt(which == ENCHANT_DAMAGE ? "%s glows red for a moment." : "%s glows green for a moment.", name.c_str());
}

// A failed enchantment still lifts a curse, and that is noticed.
bool enchant_failed(item_record& item, bool quiet, bool weapon) {
    if (!is_cursed(item)) {
        say_nothing_happens(quiet);
        return false;
    }
    // The name is built before the curse is lifted, so it describes the item as it was.
    if (!quiet)
        mpr_fmt("%s glows silver for a moment.", your_name(item).c_str());
    uncurse(item);
    if (!weapon)
        you.redraw_armour_class = true;
    return true;
}

bool any_worn_piece(int) { return true; }

// Cloak to boots and the shields stop for good at +2. Other armour has no risk below +3, then
// fails 3 times in 8 at +3 and every time from +8.
bool armour_enchant_fails(const item_record& item) {
    const int kind = item.kind;
    const bool small_piece = kind >= ARM_CLOAK && kind <= ARM_BOOTS;
    const bool shield = kind == ARM_SHIELD || kind == ARM_BUCKLER || kind == ARM_LARGE_SHIELD;
    return item_is_artefact(item) || ((small_piece || shield) && item.plus >= 2) ||
           (item.plus >= 3 && random2(8) < item.plus);
}

// Raw hides turn into their armour; true when the body armour was one.
bool hide_changes() {
    const int slot = you.equipment[EQ_BODY_ARMOUR];
    if (slot < 0)
        return false;
    item_record& armour = you.inventory[slot];
    // The conversion is tried on a copy, so the message can still name the hide and a piece that
    // is no hide stays untouched.
    item_record changed = armour;
    if (!hide_to_armour(changed))
        return false;
    mpr_fmt("%s glows purple and changes!", your_name(armour).c_str());
    armour = changed;
    you.redraw_armour_class = true;
    return true;
}

}  // namespace

void fiery_explosion_on_player(const char* aux_source, int damage_sides) {
    bolt beam;
    beam.flavour = flav_fire;
    beam.damage = dice_spec{3, damage_sides};
    beam.explosion_radius = 2;
    // An explosion: it engulfs the player at its centre instead of rolling to hit.
    beam.is_explosion = true;
    beam.glyph = '+';
    beam.colour = 4;
    beam.name = "fiery explosion";
    beam.thrower = 1;
    beam.aux_source = aux_source;
    // Source and target are both the player's cell, which makes it the centre of the blast.
    beam.source_x = beam.target_x = you.grid_pos.x;
    beam.source_y = beam.target_y = you.grid_pos.y;
    explode_bolt(beam);
}

namespace {

// The brand's message and side effect; true when it may become permanent.
bool brand_side_effect(const item_record& weapon) {
    // The side effect happens whatever the answer. Pain and distortion hurt or endanger the player
    // and still return false, so those brands stay temporary.
    const std::string name = your_name(weapon);
    switch (weapon_brand(weapon)) {
    case SPWPN_FLAMING:
        mpr_fmt("%s is engulfed in an explosion of flames!", name.c_str());
        fiery_explosion_on_player("a fiery explosion");
        return true;
    case SPWPN_FREEZING:
        mpr_fmt("%s glows brilliantly blue for a moment.", name.c_str());
        cast_refrigeration(60);
        return true;
    case SPWPN_VENOM:
        mpr_fmt("%s seems more permanently poisoned.", name.c_str());
        cast_toxic_radiance();
        return true;
    case SPWPN_DRAINING:
        mpr_fmt("%s thirsts for the lives of mortals!", name.c_str());
        drain_experience(true);
        return true;
    case SPWPN_VORPAL:
        mpr_fmt(weapon_damage_type(weapon) == DAM_CRUSHING ? "%s's heaviness feels very stable."
                                                           : "%s's sharpness seems more permanent.",
                name.c_str());
        return true;
    case SPWPN_PAIN:
        mpr_fmt("%s shrieks out in agony!", name.c_str());
        torment_square(you.grid_pos.x, you.grid_pos.y, 0, torment_by_player);
        // The conduct is reported only when the scroll's kind is already known to the player.
        if (get_kind_id_state(ICLASS_SCROLL, SCR_ENCHANT_WEAPON_III) == ID_KNOWN)
            god_conduct(2, 10);
        return false;
    case SPWPN_DISTORTION:
        mpr_fmt("%s twongs alarmingly.", name.c_str());
        miscast_effect(256, 9, 90, 100, "a distortion effect");
        return false;
    default:
        return false;
    }
}

}  // namespace

// Chooses in one pass without counting first: the nth eligible piece replaces the choice with
// chance 1 in n. With three pieces the first survives with 1/2 × 2/3 = 1/3, the same as the
// others. The filter receives a pack slot, but the result is an equipment slot.
int random_worn_armour_slot(bool (*eligible)(int pack_slot)) {
    int chosen = -1;
    int filled = 0;
    for (int eq = EQ_CLOAK; eq <= EQ_BODY_ARMOUR; ++eq) {
        const int slot = you.equipment[eq];
        if (slot < 0 || !eligible(slot))
            continue;
        if (one_chance_in(++filled))
            chosen = eq;
    }
    return chosen;
}

bool enchant_weapon(int which, bool quiet) {
    item_record* item = wielded_item();
    if (item == nullptr || (item->item_class != ICLASS_WEAPON && item->item_class != ICLASS_MISSILE)) {
        say_nothing_happens(quiet);
        return false;
    }
    // Set before the failure test because a failed attempt can still change the weapon by lifting
    // its curse.
    you.wield_change = true;
    if (item->item_class == ICLASS_MISSILE)
        which = ENCHANT_ACCURACY;
    // A reference to the field itself, so the increment below changes the item. Missiles have been
    // switched to accuracy by now and therefore use plus.
    short& value = which == ENCHANT_DAMAGE ? item->plus2 : item->plus;
    if (weapon_enchant_fails(*item, value))
        return enchant_failed(*item, quiet, true);
    // Taken before the curse and the plus change, so the glow message names the weapon as the
    // player knew it.
    const std::string name = your_name(*item);
    uncurse(*item);
    ++value;
    announce_weapon_glow(*item, name, which, quiet);
    xom_react_to_interest(glowing_interest);
    return true;
}

bool enchant_armour() {
    // A hide takes precedence and uses up the whole enchantment: no plus is added in that case.
    if (hide_changes())
        return true;
    const int eq = random_worn_armour_slot(any_worn_piece);
    if (eq < 0) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return false;
    }
    // eq is an equipment slot and has to go through you.equipment to reach the pack slot.
    item_record& armour = you.inventory[you.equipment[eq]];
    if (armour_enchant_fails(armour))
        return enchant_failed(armour, false, false);
    mpr_fmt("%s glows green for a moment.", your_name(armour).c_str());
    ++armour.plus;
    uncurse(armour);
    you.redraw_armour_class = true;
    xom_react_to_interest(glowing_interest);
    return true;
}

bool affix_weapon_brand() {
    const item_record* weapon = wielded_item();
    if (weapon == nullptr || you.duration[DURATION_WEAPON_BRAND] == 0)
        return false;
    // A refusal leaves the duration running, so the brand will still wear off.
    if (!brand_side_effect(*weapon))
        return false;
    // Only the timer is cleared; the brand stays on the weapon with nothing left to end it.
    you.duration[DURATION_WEAPON_BRAND] = 0;
    return true;
}
