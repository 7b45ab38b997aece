// The special states of what the player wields.
#include "items/special_wield.h"

#include "items/artefact.h"

// Only fixed and random artefact weapons can give a state here, and SPECIAL_WIELD_SHADOW and
// SPECIAL_WIELD_NOISES are never returned.
int special_wield_of_weapon(const item_record& item) {
    // Both tests come before item.special is read, so an ordinary weapon gives no state whatever
    // number it holds there.
    if (item.item_class != ICLASS_WEAPON || !item_is_artefact(item))
        return SPECIAL_WIELD_NONE;
    // A random artefact's brand has to be fetched from its properties; any other artefact carries
    // the number in item.special itself.
    const int special = item_is_random_artefact(item) ? artefact_property(item, ARTP_BRAND) : item.special;
    // The state numbers leave out 5 and put Wucad Mu before Olgreb, so each pair is spelled out
    // rather than computed.
    switch (special) {
    case SPWPN_SINGING_SWORD: return SPECIAL_WIELD_SINGING_SWORD;
    case SPWPN_WRATH_OF_TROG: return SPECIAL_WIELD_WRATH_OF_TROG;
    case SPWPN_SCYTHE_OF_CURSES: return SPECIAL_WIELD_SCYTHE_OF_CURSES;
    case SPWPN_MACE_OF_VARIABILITY: return SPECIAL_WIELD_MACE_OF_VARIABILITY;
    case SPWPN_SCEPTRE_OF_TORMENT: return SPECIAL_WIELD_SCEPTRE_OF_TORMENT;
    case SPWPN_SWORD_OF_ZONGULDROK: return SPECIAL_WIELD_SWORD_OF_ZONGULDROK;
    case SPWPN_SWORD_OF_POWER: return SPECIAL_WIELD_SWORD_OF_POWER;
    case SPWPN_STAFF_OF_OLGREB: return SPECIAL_WIELD_STAFF_OF_OLGREB;
    case SPWPN_STAFF_OF_WUCAD_MU: return SPECIAL_WIELD_STAFF_OF_WUCAD_MU;
    default: return SPECIAL_WIELD_NONE;
    }
}
