// Taking back what an artefact or an armour ego gave the player when it stops being worn.
#include "items/unequip_effects.h"

#include "items/artefact.h"
#include "items/artefact_equip.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/special_wield.h"
#include "player/player_resistances.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int ego_stat_bonus = 3;

// The range is tested before the slot is used as an index, so a negative slot, as well as one past
// the pack, is refused without touching the inventory.
bool valid_pack_slot(int slot) { return slot >= 0 && slot < ENDOFPACK && item_record_in_use(you.inventory[slot]); }

// A running effect is left with 1, not 0, and one that is not running stays at 0, so taking off
// the item can never start it. The cut ignores where the time came from, so time gained by other
// means goes too.
void cut_to_one_turn(int duration) {
    if (you.duration[duration] > 0)
        you.duration[duration] = 1;
}

// A null result tells lose_armour_ego that the ego has no fixed text and needs the handling in its
// second switch.
const char* armour_ego_loss_message(int ego) {
    switch (ego) {
    case SPARM_RUNNING: return "You feel rather sluggish.";
    case SPARM_FIRE_RESISTANCE: return "\"Was it this warm in here before?\"";
    case SPARM_COLD_RESISTANCE: return "You catch a bit of a chill.";
    case SPARM_PONDEROUSNESS: return "That put a bit of spring back into your step.";
    case SPARM_MAGIC_RESISTANCE: return "You feel less resistant to magic.";
    case SPARM_PROTECTION: return "You feel less protected.";
    case SPARM_STEALTH: return "You feel less stealthy.";
    case SPARM_RESISTANCE: return "You feel hot and cold all over.";
    case SPARM_POSITIVE_ENERGY: return "You feel vulnerable.";
    case SPARM_ARCHMAGI: return "You feel strangely numb.";
    default: return nullptr;
    }
}

// An ego is handled in one of two places. One with a fixed message stops after printing it, so
// giving such a message to an ego from the second switch would skip its stat or duration change.
void lose_armour_ego(int ego) {
    if (const char* text = armour_ego_loss_message(ego)) {
        mpr(text);
        return;
    }
    switch (ego) {
    case SPARM_POISON_RESISTANCE:
        // The message appears only when no poison resistance is left, so a player who still has it
        // from elsewhere is told nothing. The see invisible case below works the same way.
        if (player_poison_resistance(true) == 0)
            mpr("You feel less healthy.");
        break;
    case SPARM_SEE_INVISIBLE:
        if (!you.sees_invisible())
            mpr("You feel less perceptive.");
        break;
    case SPARM_DARKNESS: cut_to_one_turn(DURATION_INVISIBLE); break;
    // The three stat egos take off the same constant, so a change to ego_stat_bonus applies to all
    // of them.
    case SPARM_STRENGTH: modify_stat(STAT_STRENGTH, -ego_stat_bonus, false); break;
    case SPARM_DEXTERITY: modify_stat(STAT_DEXTERITY, -ego_stat_bonus, false); break;
    case SPARM_INTELLIGENCE: modify_stat(STAT_INTELLIGENCE, -ego_stat_bonus, false); break;
    case SPARM_LEVITATION: cut_to_one_turn(DURATION_LEVITATION); break;
    default: break;
    }
}

}  // namespace

// Nothing records what the artefact gave: the properties are generated again from the item and
// negated. The stats come out even only if this yields the same values that were applied when it
// was put on.
void remove_artefact_properties(const item_record& item) {
    // Read once and passed to both announcements, so armour class and evasion treat the artefact
    // as known or unknown alike.
    const bool known = item_fully_identified(item);
    artefact_properties properties{};
    generate_artefact_properties(item, properties);
    announce_artefact_defence(properties[ARTP_AC], known, you.redraw_armour_class, "You feel less ",
                              "well-protected.", "vulnerable.");
    announce_artefact_defence(properties[ARTP_EVASION], known, you.redraw_evasion, "You feel less ", "nimble.",
                              "awkward.");
    // The stored values are signed bytes.
    modify_stat(STAT_STRENGTH, -static_cast<signed char>(properties[ARTP_STRENGTH]), false);
    // The cast must come before the minus sign. A stored 250 stands for -6, so removal gives 6
    // points back; without the cast it would take 250 away.
    modify_stat(STAT_INTELLIGENCE, -static_cast<signed char>(properties[ARTP_INTELLIGENCE]), false);
    modify_stat(STAT_DEXTERITY, -static_cast<signed char>(properties[ARTP_DEXTERITY]), false);
    // The state is cleared whatever it was, not just when it was the noises state.
    if (properties[ARTP_NOISES] != 0)
        you.special_wield = SPECIAL_WIELD_NONE;
}

// The slot is checked before the item is read, so callers may pass the number of an empty
// equipment place.
void remove_artefact_properties_by_slot(int pack_slot) {
    if (valid_pack_slot(pack_slot))
        remove_artefact_properties(you.inventory[pack_slot]);
}

void unwear_armour_effects(int pack_slot) {
    // Both redraws are asked for before the slot is checked, so they happen even when there is no
    // armour to undo.
    you.redraw_armour_class = true;
    you.redraw_evasion = true;
    if (!valid_pack_slot(pack_slot))
        return;
    // The ego and properties are read from the pack, so the armour must still be in its slot when
    // this is called.
    const item_record& armour = you.inventory[pack_slot];
    lose_armour_ego(armour_ego(armour));
    // Both families of artefact are tested, and the ego has been undone by then, so an artefact
    // with an ego loses both. Ordinary armour stops after the ego.
    if (item_is_random_artefact(armour) || item_is_unrandom_artefact(armour))
        remove_artefact_properties(armour);
}
