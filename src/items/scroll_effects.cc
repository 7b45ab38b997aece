/*
 * Carries out a scroll's effect and answers whether the reader noticed it, which read_scroll uses
 * to decide if the kind becomes known. scroll_effect offers the kind to simple_scroll first and
 * goes to its own switch only when that declines. The helpers act on the player, the wielded or
 * worn items and the level. Apart from immolation, they leave the using up of the scroll to the
 * caller, so the slot still holds it while they run.
 */
#include "items/scroll_effects.h"

#include "combat/monster_enchantment_bolts.h"
#include "core/game_state.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/enchanting.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/pack_items.h"
#include "magic/acquirement.h"
#include "magic/identify_and_curses.h"
#include "magic/random_uselessness.h"
#include "magic/recharging.h"
#include "magic/torment.h"
#include "magic/translocations.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_reactions.h"
#include "monsters/noise.h"
#include "names/mutation_type.h"
#include "player/canned_messages.h"
#include "player/player_resistances.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/map_memory.h"
#include "world/player.h"

namespace {

constexpr int enchantment_fear = 3;
constexpr int player_as_source = 202;
constexpr int monster_abomination = 23;
constexpr int behaviour_friendly = 9;
constexpr int amulet_clarity = 37;
constexpr int pandemonium = 3;

// Returns false so that a caller can print the message and report an unnoticed scroll in one
// statement.
bool nothing_happens() {
    print_canned_message(MSG_NOTHING_HAPPENS);
    return false;
}

// Null both for empty hands and for a wielded item of another class, such as a staff, so callers
// need one test.
item_record* wielded_weapon() {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0 || you.inventory[slot].item_class != ICLASS_WEAPON)
        return nullptr;
    return &you.inventory[slot];
}

bool identify_scroll(int slot, bool was_known) {
    // An unknown scroll is named first, with a pause, so the player learns what the coming choice
    // is for.
    if (!was_known) {
        mpr("This is a scroll of identify!");
        more_prompt();
    }
    // Both the scroll itself and its kind are marked before cast_identify runs.
    set_ident_bits(you.inventory[slot], IFLAG_FULLY_KNOWN);
    set_kind_id_state(ICLASS_SCROLL, SCR_IDENTIFY, ID_KNOWN);
    cast_identify(-1);
    you.wield_change = true;
    return true;
}

bool summon_abomination() {
    const int slot = summon_near_player(monster_abomination, 6, behaviour_friendly, you.pet_target);
    if (slot >= 0)
        mpr("A horrible Thing appears!");
    // Noticed whether or not a monster was placed; only the message depends on that.
    return true;
}

bool curse_weapon() {
    item_record* weapon = wielded_weapon();
    // A weapon already cursed counts as no effect, so the scroll goes unnoticed.
    if (weapon == nullptr || (weapon->flags & IFLAG_CURSED) != 0)
        return nothing_happens();
    // The name is printed before the flag is set, so it describes the weapon as it was before the
    // curse.
    mpr_fmt("%s glows black for a moment.", item_display_name(*weapon, DESC_CAP_YOUR).c_str());
    weapon->flags |= IFLAG_CURSED;
    you.wield_change = true;
    return true;
}

// The filter for random_worn_armour_slot: pieces already cursed are not candidates, and with none
// left the scroll does nothing.
bool uncursed_piece(int pack_slot) { return (you.inventory[pack_slot].flags & IFLAG_CURSED) == 0; }

bool curse_armour() {
    const int eq = random_worn_armour_slot(uncursed_piece);
    if (eq < 0)
        return nothing_happens();
    item_record& armour = you.inventory[you.equipment[eq]];
    mpr_fmt("%s glows black for a moment.", item_display_name(armour, DESC_CAP_YOUR).c_str());
    armour.flags |= IFLAG_CURSED;
    return true;
}

bool immolation(int slot) {
    mpr("The scroll explodes in your hands!");
    // The scroll is taken here, before the explosion, and read_scroll skips its own decrease for
    // this kind.
    decrease_pack_item_quantity(slot, 1);
    fiery_explosion_on_player("reading a scroll of immolation");
    return true;
}

bool paper() {
    mpr("This scroll appears to be blank.");
    // At blurred vision level 3 a failed reading can print this same line, so seeing it proves
    // nothing and the kind stays unnoticed.
    return you.mutation[MUT_BLURRY_VISION] != 3;
}

bool magic_mapping(bool was_known) {
    // Without a hook nothing is mapped and the scroll is unnoticed. The second argument comes out
    // between 90 and 100.
    if (you.level_type != pandemonium)
        return game_state.map_surroundings_hook != nullptr &&
               game_state.map_surroundings_hook(50, 90 + random2(11), false, false);
    // In Pandemonium only a reader who knows the scroll is told why it fails. Others get the line
    // forgetfulness also prints, which does not give the kind away.
    if (was_known) {
        mpr("Your Earth magic cannot map Pandemonium.");
        return true;
    }
    mpr("You feel momentarily disoriented.");
    return false;
}

bool forgetfulness() {
    mpr("You feel momentarily disoriented.");
    // The amulet of clarity prevents the fading, but the scroll is noticed either way. The amount
    // is 50 to 99, which fits the unsigned char.
    if (!amulet_effect_active(amulet_clarity, true))
        fade_map_memory(static_cast<unsigned char>(random2(50) + 50));
    return true;
}

bool read_acquirement() {
    mpr("This is a scroll of acquirement!");
    more_prompt();
    acquirement(ACQUIRE_ASK, ACQUIRE_AGENT_SCROLL);
    return true;
}

bool vorpalise_weapon() {
    item_record* weapon = wielded_weapon();
    // Artefacts and blowguns cannot take the brand. The null test must come first, since the
    // others dereference the weapon.
    if (weapon == nullptr || item_is_fixed_artefact(*weapon) || item_is_random_artefact(*weapon) ||
        weapon->kind == WPN_BLOWGUN)
        return nothing_happens();
    mpr_fmt("%s emits a brilliant flash of light!", item_display_name(*weapon, DESC_CAP_YOUR).c_str());
    alert_nearby_monsters(80);
    // A weapon that already has a brand keeps it, yet the flash has alerted the monsters by now
    // and the scroll counts as noticed.
    if (weapon_brand(*weapon) != SPWPN_NORMAL) {
        mpr("You feel strangely frustrated.");
        return true;
    }
    you.wield_change = true;
    set_item_ego(*weapon, ICLASS_WEAPON, SPWPN_VORPAL);
    return true;
}

bool recharging() {
    const int slot = you.equipment[EQ_WEAPON];
    // A wielded electrocution weapon that is no artefact takes the scroll as a damage enchantment,
    // and no wand is offered. The slot is tested first because empty hands give a negative index.
    if (slot >= 0 && !item_is_artefact(you.inventory[slot]) &&
        weapon_brand(you.inventory[slot]) == SPWPN_ELECTROCUTION)
        return enchant_weapon(ENCHANT_DAMAGE, false);
    // nothing_happens runs only when recharge_wand returns false.
    return recharge_wand() || nothing_happens();
}

bool enchant_weapon_iii() {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0)
        return nothing_happens();
    // The brand attempt goes first; if it succeeds, the enchantments and the lifting of the curse
    // below are skipped.
    if (affix_weapon_brand())
        return true;
    item_record& weapon = you.inventory[slot];
    mpr_fmt("%s glows bright yellow for a while.", item_display_name(weapon, DESC_CAP_YOUR).c_str());
    // One or two tries at accuracy and one or two at damage, so two to four in all. Their results
    // are ignored, because the scroll is noticed regardless.
    enchant_weapon(ENCHANT_ACCURACY, true);
    if (coinflip())
        enchant_weapon(ENCHANT_ACCURACY, true);
    enchant_weapon(ENCHANT_DAMAGE, true);
    if (coinflip())
        enchant_weapon(ENCHANT_DAMAGE, true);
    weapon.flags &= ~IFLAG_CURSED;
    return true;
}

bool torment_scroll(bool was_known) {
    torment(torment_by_scroll, you.grid_pos.x, you.grid_pos.y);
    // The god judges only a reader who knew what the scroll was.
    if (was_known)
        god_conduct(2, 10);
    return true;
}

// The kinds whose whole effect is one call or a message.
bool simple_scroll(int kind, int slot, bool& noticed) {
    // Cases that leave noticed alone keep the true set by scroll_effect. The return value says
    // something else: whether the kind was handled here at all.
    switch (kind) {
    case SCR_TELEPORTATION: toggle_delayed_teleport(); break;
    case SCR_FEAR: noticed = mass_enchantment(enchantment_fear, 1000, player_as_source); break;
    case SCR_NOISE:
        mpr("You hear a loud clanging noise!", MSGCH_SOUND);
        make_noise(25, you.grid_pos.x, you.grid_pos.y);
        break;
    case SCR_REMOVE_CURSE: noticed = remove_curse(false); break;
    case SCR_DETECT_CURSE: noticed = detect_curse(false); break;
    case SCR_RANDOM_USELESSNESS:
        random_uselessness(random2(9), slot);
        noticed = false;
        break;
    case SCR_BLINKING: cast_controlled_blink(1000, false); break;
    default: return false;
    }
    return true;
}

}  // namespace

bool scroll_effect(int slot, bool was_known) {
    const int kind = you.inventory[slot].kind;
    bool noticed = true;
    if (simple_scroll(kind, slot, noticed))
        return noticed;
    switch (kind) {
    case SCR_IDENTIFY: return identify_scroll(slot, was_known);
    case SCR_SUMMONING: return summon_abomination();
    case SCR_ENCHANT_WEAPON_I: return enchant_weapon(ENCHANT_ACCURACY, false);
    case SCR_ENCHANT_ARMOUR: return enchant_armour();
    case SCR_TORMENT: return torment_scroll(was_known);
    case SCR_CURSE_WEAPON: return curse_weapon();
    case SCR_CURSE_ARMOUR: return curse_armour();
    case SCR_IMMOLATION: return immolation(slot);
    case SCR_PAPER: return paper();
    case SCR_MAGIC_MAPPING: return magic_mapping(was_known);
    case SCR_FORGETFULNESS: return forgetfulness();
    case SCR_ACQUIREMENT: return read_acquirement();
    case SCR_ENCHANT_WEAPON_II: return enchant_weapon(ENCHANT_DAMAGE, false);
    case SCR_VORPALISE_WEAPON: return vorpalise_weapon();
    case SCR_RECHARGING: return recharging();
    case SCR_ENCHANT_WEAPON_III: return enchant_weapon_iii();
    // A kind with no case has no effect but counts as noticed.
    default: return true;
    }
}
