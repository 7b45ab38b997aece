// The one-time blessings of a wielded weapon at the altar of the player's god.
#include <string>

#include "items/artefact.h"
#include "items/enchanting.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "magic/view_spells.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "core/redraw_requests.h"
#include "records/notes.h"
#include "religion/altars.h"
#include "religion/god_speech.h"
#include "religion/prayer.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int blessing_piety_above = 160;
constexpr unsigned blessed_cosmetic_bits = 0x10000;
constexpr int colour_red = 4;
constexpr int colour_yellow = 14;
constexpr int colour_white = 15;
constexpr int blessing_pause_ms = 1000;

// Points into the live inventory, so changes made through it alter the player's real weapon; null
// when the slot is -1.
item_record* wielded_weapon() {
    const int slot = you.equipment[EQ_WEAPON];
    return slot == -1 ? nullptr : &you.inventory[slot];
}

bool blessing_possible() {
    // The gift count is what makes the blessing a one-time matter: bless_weapon raises it, and
    // from then on this fails. Piety must be at least 161. The null test here is what lets
    // offer_blessing dereference the weapon.
    return you.num_gifts[you.religion] == 0 && you.penance[you.religion] == 0 && you.piety > blessing_piety_above &&
           wielded_weapon() != nullptr;
}

void offer_blessing() {
    if (!blessing_possible())
        return;
    item_record& weapon = *wielded_weapon();
    // The wielded item may be something other than a weapon, so each god's case checks this first.
    const bool a_weapon = weapon.item_class == ICLASS_WEAPON;
    switch (you.religion) {
    case GOD_SHINING_ONE:
        // The blessing happens inside this condition, and the order matters: the kind is compared
        // only after bless_weapon succeeds, so a demon blade that was refused stays a demon blade.
        if (a_weapon && melee_skill_for_item(weapon) == SKILL_LONG_BLADES &&
            weapon_brand(weapon) != SPWPN_HOLY_WRATH && bless_weapon(GOD_SHINING_ONE, SPWPN_HOLY_WRATH, colour_yellow) &&
            weapon.kind == WPN_DEMON_BLADE)
            weapon.kind = WPN_BLESSED_BLADE;
        break;
    case GOD_ZIN:
        if (a_weapon && (weapon.kind == WPN_MACE || weapon.kind == WPN_GREAT_MACE) &&
            weapon_brand(weapon) != SPWPN_DISRUPTION)
            bless_weapon(GOD_ZIN, SPWPN_DISRUPTION, colour_white);
        break;
    case GOD_LUGONU:
        if (a_weapon && weapon_brand(weapon) != SPWPN_DISTORTION)
            bless_weapon(GOD_LUGONU, SPWPN_DISTORTION, colour_red);
        break;
    default: break;
    }
}

}  // namespace

void pray_at_own_altar() {
    mpr("You prostrate yourself in front of the altar and pray.");
    // Leaves before the item offering as well as the blessing.
    if (you.religion == GOD_XOM)
        return;
    offer_blessing();
    offer_items_on_altar();
}

bool bless_weapon(int god, int brand, int colour) {
    item_record* weapon = wielded_weapon();
    // Refusing before anything is changed leaves the gift count alone, so the player can return
    // with another weapon.
    if (weapon == nullptr || item_is_artefact(*weapon))
        return false;
    // Ends the timer of a temporary brand before the lasting one is written.
    you.duration[DURATION_WEAPON_BRAND] = 0;
    set_item_cosmetic_bits(*weapon, blessed_cosmetic_bits);
    set_item_ego(*weapon, ICLASS_WEAPON, brand);
    weapon->colour = static_cast<unsigned char>(colour);
    uncurse_item(*weapon);
    enchant_weapon(ENCHANT_ACCURACY, true);
    enchant_weapon(ENCHANT_DAMAGE, true);
    you.wield_change = true;
    // Counted for the god passed in, which the callers here keep equal to the player's religion,
    // the index blessing_possible reads.
    ++you.num_gifts[god];
    record_note(note_record(nk_god_gift, god, 0));
    you.flash_colour = static_cast<unsigned char>(colour);
    request_view_redraw();
    mpr("Your weapon shines brightly!", MSGCH_GOD);
    god_speaks(" booms: Use this gift wisely!", god);
    // Every god but Lugonu adds a holy word to the blessing.
    if (god != GOD_LUGONU)
        cast_holy_word(100, true);
    console_delay(blessing_pause_ms);
    return true;
}
