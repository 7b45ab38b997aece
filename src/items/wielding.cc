// Wielding: the wield command and the weapon swap, the wield checks and their effects.
#include "items/wielding.h"

#include "core/game_state.h"
#include "core/random.h"
#include "core/string_util.h"
#include "describe/tutorial.h"
#include "items/artefact.h"
#include "items/artefact_equip.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/item_selectors.h"
#include "items/pack_items.h"
#include "items/shield_warnings.h"
#include "items/special_wield.h"
#include "items/weapon_release.h"
#include "names/god_names.h"
#include "names/species.h"
#include "player/canned_messages.h"
#include "player/magic_points.h"
#include "player/player_body_size.h"
#include "player/player_equipment.h"
#include "player/player_species.h"
#include "player/player_surroundings.h"
#include "player/transformations.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"
#include "player/weapon_stat_warning.h"
#include "magic/miscast.h"
#include "magic/spell_schools.h"

namespace {

// Puts an item into the player's hands and applies what it does there. wield_command judges the
// player's state, finds the wanted slot by swap or prompt, judges the item, and then changes
// weapons in a fixed order: unwield_effects for the old item, the new slot number into the
// equipment, wield_effects for the new item. finish_weapon_swap repeats that order without the
// checks. The parts share the player record, above all the weapon slot and special_wield, which
// the release resets and the new item may set again.
constexpr int heavy_weapon_mass = 300;
// Must equal the constant of the same name in weapon_release.cc: wielding passes -2 to the radius
// hook and release passes +2, so the two cancel out.
constexpr int shadow_sight_cost = 2;
// 0xB is 1011 in binary, so it includes curse_known_bit and leaves bit 0x4 out.
constexpr unsigned wield_ident_bits = 0xB;  // curse, kind and properties known
constexpr unsigned curse_known_bit = 0x1;
constexpr int cursed_wield_interest = 64;

// The result is false whether or not the text is shown, so a check can speak and refuse in one
// return statement.
bool refuse(bool say, const char* text) {
    if (say)
        mpr(text);
    return false;
}

// The range is tested before the inventory is read, so callers may pass -1 or another number
// outside the pack.
bool valid_used_slot(int slot) { return slot >= 0 && slot < ENDOFPACK && item_record_in_use(you.inventory[slot]); }

// Depends on the order of the species constants: one inserted between these two would count as
// large as well.
bool large_species() { return you.species >= SPECIES_OGRE && you.species <= SPECIES_OGRE_MAGE; }

bool small_species() {
    return you.species == SPECIES_HALFLING || you.species == SPECIES_KOBOLD || you.species == SPECIES_GNOME
           || you.species == SPECIES_SPRIGGAN;
}

// Goes by kind and not by mass, so a new weapon kind that small species must not wield needs an
// entry here.
bool too_large_for_small(int kind) {
    switch (kind) {
    case WPN_GREAT_SWORD: case WPN_BATTLEAXE: case WPN_HALBERD: case WPN_GLAIVE: case WPN_SCYTHE:
    case WPN_GIANT_CLUB: case WPN_GIANT_SPIKED_CLUB: case WPN_EXECUTIONERS_AXE: case WPN_TRIPLE_SWORD:
    case WPN_GREAT_MACE: case WPN_DIRE_FLAIL: case WPN_LONGBOW: case WPN_LOCHABER_AXE: return true;
    default: return false;
    }
}

// Equipment holds pack slot numbers, so this works only while the item's link is its own pack
// slot.
bool worn_elsewhere(const item_record& item) {
    for (int eq = EQ_CLOAK; eq <= EQ_AMULET; ++eq)
        if (you.equipment[eq] == item.link)
            return true;
    return false;
}

bool holy_weapon(const item_record& item) {
    const int brand = weapon_brand(item);
    return brand == SPWPN_HOLY_WRATH || brand == SPWPN_DISRUPTION || item.kind == WPN_BLESSED_BLADE;
}

// Brands and fixed artefacts share one range of numbers, so one switch serves both. Null means the
// text depends on the player or the surroundings, or that there is none; say_weapon_special sorts
// that out.
const char* brand_wield_message(int special) {
    switch (special) {
    case SPWPN_FLAMING: case SPWPN_SWORD_OF_CEREBOV: return "It bursts into flame!";
    case SPWPN_FREEZING: return "It glows with a cold blue light!";
    case SPWPN_HOLY_WRATH: return "It softly glows with a divine radiance!";
    case SPWPN_VENOM: return "It begins to drip with poison!";
    case SPWPN_PROTECTION: return "You feel protected!";
    case SPWPN_DRAINING: return "You sense an unholy aura.";
    case SPWPN_SPEED: return "Your hands tingle!";
    case SPWPN_FLAME: return "It glows red for a moment.";
    case SPWPN_FROST: return "It is covered in frost.";
    case SPWPN_DISRUPTION: return "You sense a holy aura.";
    case SPWPN_PAIN: return "A searing pain shoots up your arm!";
    case SPWPN_RETURNING: return "It wiggles slightly.";
    case SPWPN_WRATH_OF_TROG: return "You feel bloodthirsty!";
    case SPWPN_SCYTHE_OF_CURSES: return "A shiver runs down your spine.";
    case SPWPN_GLAIVE_OF_PRUNE: return "You feel pruney.";
    case SPWPN_SCEPTRE_OF_TORMENT: return "A terribly searing pain shoots up your arm!";
    case SPWPN_SWORD_OF_ZONGULDROK: return "You sense an extremely unholy aura.";
    case SPWPN_SWORD_OF_POWER: return "You sense an aura of extreme power.";
    default: return nullptr;
    }
}

void say_weapon_special(int special, bool kind_was_known, const std::string& the_name) {
    if (const char* text = brand_wield_message(special)) {
        mpr(text);
        return;
    }
    const bool undead = you.undead_state != 0;
    switch (special) {
    case SPWPN_ELECTROCUTION:
        if (hearing_possible(you.grid_pos))
            mpr("You hear the crackle of electricity.", MSGCH_SOUND);
        else
            mpr("You see sparks fly.");
        break;
    case SPWPN_ORC_SLAYING:
        mpr(you.species == SPECIES_HILL_ORC ? "You feel a sudden desire to commit suicide."
                                            : "You feel a sudden desire to kill orcs!");
        break;
    case SPWPN_VAMPIRICISM: mpr(undead ? "You feel strangely empty." : "You feel a strange hunger."); break;
    case SPWPN_SINGING_SWORD:
        // The name is an argument of the format, never part of it.
        if (kind_was_known)
            mpr("The Singing Sword hums in delight!", MSGCH_TALK);
        else
            mpr(format_to_string("%s says, \"Hi! I'm the Singing Sword!\"", the_name.c_str()), MSGCH_TALK);
        break;
    case SPWPN_STAFF_OF_OLGREB:
        mpr(has_sense_of_smell() ? "You smell chlorine." : "The staff glows slightly green.");
        break;
    case SPWPN_VAMPIRES_TOOTH:
        mpr(undead ? "You feel strangely empty." : "You feel a strange hunger, and smell blood on the air...");
        break;
    default: break;
    }
}

// Kept apart from the messages because these effects must also happen when wielding is silent.
void apply_weapon_special(item_record& weapon, int special) {
    switch (special) {
    case SPWPN_PROTECTION: you.redraw_armour_class = true; break;
    case SPWPN_DISTORTION:
        miscast_effect(SCHOOL_TRANSLOCATION, 9, 90, MISCAST_SEVERITY_COMPUTED, "a distortion effect");
        break;
    case SPWPN_SCYTHE_OF_CURSES:
        you.special_wield = SPECIAL_WIELD_SCYTHE_OF_CURSES;
        if (one_chance_in(5))
            curse_item(weapon);
        break;
    // Named here to keep this artefact out of the default branch, which would ask
    // special_wield_of_weapon for a value.
    case SPWPN_GLAIVE_OF_PRUNE: you.special_wield = SPECIAL_WIELD_NONE; break;
    case SPWPN_STAFF_OF_WUCAD_MU:
        miscast_effect(SCHOOL_DIVINATION, 9, 90, MISCAST_SEVERITY_COMPUTED, "the Staff of Wucad Mu");
        you.special_wield = SPECIAL_WIELD_STAFF_OF_WUCAD_MU;
        break;
    default:
        // Fixed artefacts are numbered from this constant upward. An ordinary brand lies below it
        // and leaves special_wield as unwield_effects reset it.
        if (special >= FIRST_FIXED_ARTEFACT)
            you.special_wield = static_cast<unsigned char>(special_wield_of_weapon(weapon));
        break;
    }
}

void weapon_wield_effects(int slot, bool show_messages) {
    item_record& weapon = you.inventory[slot];
    if (is_demon_weapon(weapon) && show_messages
        && (you.religion == GOD_ZIN || you.religion == GOD_SHINING_ONE || you.religion == GOD_ELYVILON))
        mpr("You really shouldn't be using a nasty item like this.");
    // Both values are taken before set_ident_bits marks the weapon as known. Read afterwards, they
    // would describe the newly identified weapon, and the Singing Sword's greeting for a stranger
    // could be lost.
    const bool kind_was_known = item_kind_known(weapon);
    const std::string the_name = item_display_name(weapon, DESC_CAP_THE);
    set_ident_bits(weapon, wield_ident_bits);
    int special = weapon.special;
    if (item_is_random_artefact(weapon)) {
        // A random artefact keeps its brand among its properties, so the value from the special
        // field is replaced before it is used for messages and effects.
        special = artefact_property(weapon, ARTP_BRAND);
        artefact_equip_effects_by_slot(slot);
    }
    if (show_messages)
        say_weapon_special(special, kind_was_known, the_name);
    apply_weapon_special(weapon, special);
    // Tested after apply_weapon_special, so that a curse the Scythe of Curses has just laid is
    // announced too.
    if (item_is_cursed(weapon)) {
        mpr("It sticks to your hand!");
        xom_react_to_interest(cursed_wield_interest);
    }
}

void empty_hands(bool show_messages) {
    unwield_effects(show_messages);
    print_canned_message(MSG_EMPTY_HANDED);
    you.turn_is_over = true;
    // Multiplies before dividing, since 3 / 10 alone would be 0 in whole numbers. A time of 10
    // becomes 3, and 12 also becomes 3 because the rest is dropped.
    you.time_taken = you.time_taken * 3 / 10;
}

// The slot the swap wants; -1 for empty hands.
int swap_target(int slot) {
    // Without a given slot the swap toggles between the first two: with slot 0 in hand it picks 1,
    // otherwise 0, also from bare hands.
    int wanted = you.equipment[EQ_WEAPON] == 0 ? 1 : 0;
    if (slot != -1)
        wanted = slot;
    // An empty slot is no refusal but a wish for empty hands. The same goes for an item class not
    // named below.
    if (!valid_used_slot(wanted))
        return -1;
    const int cls = you.inventory[wanted].item_class;
    return cls == ICLASS_WEAPON || cls == ICLASS_MISSILE || cls == ICLASS_STAFF ? wanted : -1;
}

}  // namespace

// Tests run in order and the first that fails gives the message. With ignore_temporary the
// berserk, cursed weapon and shield tests are skipped, and can_equip_slot is told of it; size,
// species and holiness still count. A null item ends the check after the tests of the player.
bool can_wield_check(const item_record* item, bool say, bool ignore_temporary) {
    if (you.duration[DURATION_BERSERK] > 0 && !ignore_temporary)
        return refuse(say, "You are too berserk!");
    if (!can_equip_slot(EQ_WEAPON, ignore_temporary))
        return refuse(say, "You can't wield anything in your present form.");
    const item_record* wielded = player_equipped_item(EQ_WEAPON);
    if (!ignore_temporary && wielded != nullptr && wielded->item_class == ICLASS_WEAPON && item_is_cursed(*wielded))
        return refuse(say, "You can't unwield your weapon to draw a new one!");
    if (item == nullptr)
        return true;
    if (worn_elsewhere(*item))
        return refuse(say, "You are wearing that object!");
    if (!ignore_temporary && shield_incompatible(*item))
        return refuse(say, "You can't wield that with a shield.");
    // The tests below read kind as a weapon kind, so items of other classes must leave here.
    if (item->item_class != ICLASS_WEAPON)
        return true;
    // The limit itself is refused: a unit mass of 299 passes and 300 does not, except for the ogre
    // species.
    if (!large_species() && item_unit_mass(*item) >= heavy_weapon_mass)
        return refuse(say, "That's too large and heavy for you to wield.");
    if (small_species() && too_large_for_small(item->kind))
        return refuse(say, "That's too large for you to wield.");
    // Fixed artefacts are exempt, so an undead player may wield one even if its brand is holy.
    if ((you.undead_state != 0 || you.species == SPECIES_DEMONSPAWN) && !item_is_fixed_artefact(*item)
        && holy_weapon(*item))
        return refuse(say, "This weapon will not allow you to wield it.");
    return true;
}

// The caller must already have released the old item and put this slot into the equipment. The
// staff of power relies on that, because recalc_max_magic_points is not told which item changed.
void wield_effects(int pack_slot, bool show_messages) {
    if (!valid_used_slot(pack_slot))
        return;
    item_record& item = you.inventory[pack_slot];
    if (item.item_class == ICLASS_MISC && item.kind == MISC_LANTERN_OF_SHADOWS) {
        if (show_messages)
            mpr("The area is filled with flickering shadows.");
        if (game_state.change_los_radius_hook)
            game_state.change_los_radius_hook(-shadow_sight_cost);
        you.special_wield = SPECIAL_WIELD_SHADOW;
    } else if (item.item_class == ICLASS_STAFF) {
        if (item.kind == STAFF_POWER) {
            recalc_max_magic_points();
            set_ident_bits(item, wield_ident_bits);
        } else {
            set_ident_bits(item, curse_known_bit);
        }
    } else if (item.item_class == ICLASS_WEAPON) {
        weapon_wield_effects(pack_slot, show_messages);
    }
    if (show_messages)
        warn_shield_after_wield();
}

bool wield_command(bool auto_swap, int slot, bool show_messages) {
    if (count_pack_items() < 1) {
        print_canned_message(MSG_NOTHING_CARRIED);
        return false;
    }
    // Judged with no item first, so that a berserk player or one with a cursed weapon is refused
    // before being asked to choose.
    if (!can_wield_check(nullptr, true, false))
        return false;
    if (you.duration[DURATION_BLADE_BOND] > 0) {
        mpr("The bond with your blade fades away.");
        you.duration[DURATION_BLADE_BOND] = 0;
    }
    int wanted = -1;
    if (auto_swap) {
        // Slots from scripts are outside input: one outside the pack refuses.
        if (slot < -1 || slot >= ENDOFPACK) {
            mpr("You don't have any such object.");
            return false;
        }
        wanted = swap_target(slot);
    } else {
        wanted = prompt_for_inventory_item("Wield which item (- for none, * to show all)?", MENU_INVENTORY,
                                           SELECTOR_WIELDABLE, true, true, true, '-', nullptr, 'w');
        if (wanted == PROMPT_CANCELLED) {
            print_canned_message(MSG_OK);
            return false;
        }
        // The key for no item becomes -1, the same value swap_target uses, so both ways share the
        // code for empty hands.
        if (wanted == PROMPT_OTHER_KEY)
            wanted = -1;
    }
    you.weapon_warning_given = false;
    if (wanted == -1) {
        if (you.equipment[EQ_WEAPON] == -1)
            mpr("You are already empty-handed.");
        else
            empty_hands(show_messages);
        return true;
    }
    if (wanted == you.equipment[EQ_WEAPON]) {
        mpr("You are already wielding that!");
        return true;
    }
    if (!can_wield_check(&you.inventory[wanted], true, false))
        return false;
    // The old item must go first: unwield_effects finds it through the weapon slot, which the next
    // line overwrites, and it resets special_wield, which would wipe out what wield_effects sets.
    unwield_effects(show_messages);
    you.equipment[EQ_WEAPON] = static_cast<signed char>(wanted);
    wield_effects(wanted, show_messages);
    mpr(item_display_name(you.inventory[wanted], DESC_INVENTORY_EQUIP));
    if (show_messages)
        warn_weapon_stat_penalty(true);
    you.time_taken /= 2;
    // unwield_effects sets this flag too, but it returns early when the hands were empty, so
    // drawing a weapon from bare hands depends on this line.
    you.wield_change = true;
    you.turn_is_over = true;
    return true;
}

// Makes no wield checks and leaves the player's turn and time alone. A slot that is -1, out of
// range or no longer in use ends in bare hands.
void finish_weapon_swap(int pack_slot) {
    if (!valid_used_slot(pack_slot)) {
        mpr("You switch back to your bare hands.");
        unwield_effects(true);
        return;
    }
    mpr("Switching back to " + item_display_name(you.inventory[pack_slot], DESC_INVENTORY) + ".");
    unwield_effects(true);
    you.equipment[EQ_WEAPON] = static_cast<signed char>(pack_slot);
    wield_effects(pack_slot, true);
}
