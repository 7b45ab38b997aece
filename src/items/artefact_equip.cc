// What every artefact does when it is wielded, worn or put on.
#include "items/artefact_equip.h"

#include "items/artefact.h"
#include "items/identification.h"
#include "items/special_wield.h"
#include "player/other_equipment.h"
#include "player/player_danger.h"
#include "player/stat_modify.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Applies an artefact's properties to the player when it is equipped, and hints at what an
// unidentified one does. The slot version checks its slot and hands the item to
// artefact_equip_effects, which works out the properties from the item and handles defence, stats,
// hints, the noise state and Xom in turn. Stats and redraw flags change whether or not the item is
// identified; the messages written here need it not to be.
void hint_unless_elsewhere(const item_record& item, const artefact_properties& p, int property, const char* text) {
    if (p[property] != 0 && !other_equipment_has_property(item.link, property))
        mpr(text);
}

}  // namespace

void announce_artefact_defence(int value, bool known, bool& redraw, const char* opening, const char* positive,
                               const char* negative) {
    if (value == 0)
        return;
    // Set before the test of known, because an identified item changes the number shown just as
    // much.
    redraw = true;
    if (!known)
        mpr(std::string(opening) + (value > 0 ? positive : negative));
}

void artefact_equip_effects(const item_record& item) {
    const bool kind_known = item_kind_known(item);
    const bool danger = player_in_danger();
    const bool known = item_fully_identified(item);
    artefact_properties p{};
    generate_artefact_properties(item, p);
    announce_artefact_defence(p[ARTP_AC], known, you.redraw_armour_class, "You feel ", "well-protected.",
                              "more vulnerable.");
    announce_artefact_defence(p[ARTP_EVASION], known, you.redraw_evasion, "You feel somewhat ", "nimbler.",
                              "more awkward.");
    modify_stat(STAT_STRENGTH, static_cast<signed char>(p[ARTP_STRENGTH]), false);
    modify_stat(STAT_INTELLIGENCE, static_cast<signed char>(p[ARTP_INTELLIGENCE]), false);
    modify_stat(STAT_DEXTERITY, static_cast<signed char>(p[ARTP_DEXTERITY]), false);
    if (!known) {
        hint_unless_elsewhere(item, p, ARTP_LEVITATE, "You feel buoyant.");
        // Tests the running invisibility itself instead of other equipment, so someone already
        // invisible is told nothing.
        if (p[ARTP_INVISIBLE] != 0 && you.duration[DURATION_INVISIBLE] == 0)
            mpr("You become transparent for a moment.");
        hint_unless_elsewhere(item, p, ARTP_CAN_TELEPORT, "You feel slightly jumpy.");
        hint_unless_elsewhere(item, p, ARTP_BERSERK, "You feel a brief urge to hack something to bits.");
    }
    if (p[ARTP_NOISES] != 0)
        you.special_wield = SPECIAL_WIELD_NOISES;
    // Needs both an unknown kind and danger; a known artefact never stirs Xom here.
    if (!kind_known && danger)
        xom_react_to_interest(255);
}

void artefact_equip_effects_by_slot(int pack_slot) {
    // The range is tested first, so an invalid slot never indexes the pack.
    if (pack_slot >= 0 && pack_slot < ENDOFPACK && item_record_in_use(you.inventory[pack_slot]))
        artefact_equip_effects(you.inventory[pack_slot]);
}
