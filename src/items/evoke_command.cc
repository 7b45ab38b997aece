/*
 * Runs the evoke command on the wielded item. evoke_item checks that evoking is possible and
 * confirmed, then hands the item to a handler chosen by its class. Each handler describes the
 * outcome in an evocation_result, and finish_evocation alone turns that into the message, the
 * training and the used turn. A cancelled rod leaves before that step, so it has none of these
 * consequences.
 */
#include "items/evoke_command.h"

#include "items/crystal_balls.h"
#include "items/deck_cards.h"
#include "items/deck_drawing.h"
#include "items/disc_of_storms.h"
#include "items/evocation_result.h"
#include "items/evoke_artefacts.h"
#include "items/horn_of_geryon.h"
#include "items/inscription_checks.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/staff_evocation.h"
#include "items/summoning_devices.h"
#include "core/random.h"
#include "magic/rod_spells.h"
#include "player/canned_messages.h"
#include "player/hunger.h"
#include "player/magic_points.h"
#include "player/player_checks.h"
#include "player/skills.h"
#include "ui/message.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int reaching_cost = 1;

evocation_result evoke_weapon(const item_record& weapon) {
    // Without the magic point a reaching weapon falls through to the artefact powers, where an
    // ordinary one has no power and so costs no turn.
    if (weapon_brand(weapon) == SPWPN_REACHING && have_magic_for(reaching_cost)) {
        spend_magic_points(reaching_cost);
        use_nutrition(50, true);
        reaching_attack();
        return {true, exercise_one_time_in_five(), false};
    }
    return evoke_artefact_power(weapon);
}

// A device that worked is trained that many times; done either way.
evocation_result device_worked(bool worked, int times) { return {true, worked ? times : 0, false}; }

evocation_result evoke_device(item_record& device) {
    // Decks are recognised before the switch, which handles the remaining devices by kind.
    if (item_is_deck(device)) {
        deck_draw_card(device);
        return {true, 1, false};
    }
    switch (device.kind) {
    case MISC_BOTTLED_EFREET: return device_worked(open_efreet_flask(), 2);
    case MISC_CRYSTAL_BALL_OF_SEEING: return device_worked(use_ball_of_seeing(), 1);
    case MISC_BOX_OF_BEASTS: return device_worked(open_box_of_beasts(), 1);
    case MISC_CRYSTAL_BALL_OF_ENERGY: return device_worked(use_ball_of_energy(), 1);
    case MISC_CRYSTAL_BALL_OF_FIXATION: return device_worked(use_ball_of_fixation(), 1);
    // The elemental devices and the horn return their own exercise count, so it goes straight into
    // the result.
    case MISC_AIR_ELEMENTAL_FAN: return {true, evoke_elemental_device(MONS_AIR_ELEMENTAL), false};
    case MISC_LAMP_OF_FIRE: return {true, evoke_elemental_device(MONS_FIRE_ELEMENTAL), false};
    case MISC_STONE_OF_EARTH_ELEMENTALS: return {true, evoke_elemental_device(MONS_EARTH_ELEMENTAL), false};
    case MISC_HORN_OF_GERYON: return {true, blow_horn_of_geryon(), false};
    case MISC_DISC_OF_STORMS:
        // A disc that fails still counts as done: the turn passes without training and without the
        // "nothing happens" message. The coin is flipped only after a success.
        if (!use_disc_of_storms())
            return device_worked(false, 0);
        return device_worked(true, coinflip() ? 2 : 1);
    default: return no_power;
    }
}

// A rod casts its spell, the staff of channeling draws magic; false when the rod's evocation
// was cancelled, which costs nothing.
bool evoke_staff(int slot, evocation_result& result) {
    item_record& staff = you.inventory[slot];
    if (!staff_is_rod(staff)) {
        result = evoke_plain_staff(staff);
        return true;
    }
    const int exercise = evoke_rod_spell(slot);
    // A negative count means cancelled, and result is left as it was. Zero is a real casting that
    // trains nothing.
    if (exercise < 0)
        return false;
    result = {true, exercise, false};
    return true;
}

// The two flags act separately. A power whose condition failed prints the message and uses the
// turn, no_power prints it and keeps the turn, and a done result with exercise 0 ends the turn
// silently.
void finish_evocation(const evocation_result& result) {
    if (!result.done)
        print_canned_message(MSG_NOTHING_HAPPENS);
    else if (result.exercise > 0)
        exercise_skill(SKILL_EVOCATIONS, result.exercise);
    if (!result.unevocable)
        you.turn_is_over = true;
}

}  // namespace

bool evoke_item() {
    if (you.duration[DURATION_BERSERK] > 0) {
        print_canned_message(MSG_TOO_BERSERK);
        return false;
    }
    const int slot = you.equipment[EQ_WEAPON];
    // Must come before the lookup below, since -1 is no valid index into you.inventory.
    if (slot == -1) {
        mpr("You aren't wielding anything!");
        return false;
    }
    item_record& item = you.inventory[slot];
    if (!confirm_by_inscription(item, 'E'))
        return false;
    // Starting from no_power covers the item classes without a case: they get the message and use
    // no turn.
    evocation_result result = no_power;
    switch (item.item_class) {
    case ICLASS_WEAPON: result = evoke_weapon(item); break;
    case ICLASS_STAFF:
        if (!evoke_staff(slot, result))
            return false;
        break;
    case ICLASS_MISC: result = evoke_device(item); break;
    default: break;
    }
    finish_evocation(result);
    // True also for a device that was tried and failed, because device_worked marks both outcomes
    // as done.
    return result.done;
}
