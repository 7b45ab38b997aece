/*
 * Turns a wielded staff of channeling into a small gain of magic points, paid for with nutrition,
 * and makes the staff known on the first success. Other staves are turned away before any roll or
 * message.
 */
#include "items/staff_evocation.h"

#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "player/hunger.h"
#include "player/magic_points.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Works once per staff kind: when the kind is known already, it returns without a message or a
// pause.
void learn_channeling_staff(item_record& staff) {
    if (item_kind_known(staff))
        return;
    // The staff and its kind are both marked before the message is built, so the name is taken
    // from the identified staff.
    set_ident_bits(staff, IFLAG_KIND_KNOWN);
    set_kind_id_state(ICLASS_STAFF, staff.kind, ID_KNOWN);
    mpr("You are wielding " + item_display_name(staff, DESC_NOCAP_A) + ".");
    more_prompt();
    you.wield_change = true;
}

}  // namespace

evocation_result evoke_plain_staff(item_record& staff) {
    if (staff.kind != STAFF_CHANNELING)
        return no_power;
    // Full magic is tested first, so no roll is drawn then. Otherwise the roll is 0 to 29 and must
    // not exceed the level: level 15 succeeds 16 times in 30, and 29 or more every time. The empty
    // result differs from no_power, which is kept for staves without a power.
    if (you.magic_points >= you.max_magic_points || evocations_level() < random2(30))
        return {};
    mpr("You channel some magical energy.");
    gain_magic_points(1 + random2(3));
    use_nutrition(50, true);
    const evocation_result result{true, exercise_one_time_in_five(), false};
    learn_channeling_staff(staff);
    return result;
}
