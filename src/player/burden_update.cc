// Recomputing what the player carries and the burden state that follows from it.
#include "player/burden_update.h"

#include "describe/tutorial.h"
#include "core/interrupt_request.h"
#include "names/activity_kinds.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_type_weight.h"
#include "world/player.h"
#include "player/player_burden.h"
#include "player/player_water.h"
#include "ui/message.h"

namespace {

// Adds up the pack, derives the burden state from two capacity limits and tells the player what
// changed. update_burden overwrites the weight and state in the player record, so the old state
// and the old flight speed are read first. The messages come from comparing old with new, and a
// call that changes neither prints nothing.
constexpr int stone_mail_weight = 800;
constexpr int status_redraw_burden = 2;
constexpr int tutorial_burdened = 44;

// A body or skeleton is weighed by the monster type in plus, the skeleton at half, and its
// quantity is not counted.
int carried_mass(const item_record& item) {
    if (item.item_class == ICLASS_CORPSE && item.kind == CORPSE_BODY)
        return monster_type_weight(item.plus);
    if (item.item_class == ICLASS_CORPSE && item.kind == CORPSE_SKELETON)
        return monster_type_weight(item.plus) / 2;
    return item.quantity * item_unit_mass(item);
}

}  // namespace

int update_burden() {
    const int old_state = you.burden_state;
    const bool was_fast = kenku_fast_flight();
    int weight = you.duration[DURATION_STONE_MAIL] > 0 ? stone_mail_weight : 0;
    for (const item_record& item : you.inventory)
        if (item.quantity > 0)
            weight += carried_mass(item);
    you.burden = weight;
    you.redraw_status_flags |= status_redraw_burden;
    you.redraw_evasion = true;
    // The limits are exclusive: a weight equal to a capacity already falls into the heavier state.
    if (weight < carrying_capacity(BS_UNENCUMBERED)) {
        you.burden_state = BS_UNENCUMBERED;
        if (old_state != BS_UNENCUMBERED)
            mpr("Your possessions no longer seem quite so burdensome.");
    } else if (weight < carrying_capacity(BS_BURDENED)) {
        you.burden_state = BS_BURDENED;
        if (old_state != BS_BURDENED) {
            mpr("You are being weighed down by all of your possessions.");
            tutorial_event(tutorial_burdened);
        }
    } else {
        you.burden_state = BS_OVERLOADED;
        if (old_state != BS_OVERLOADED)
            mpr("You are being crushed by all of your possessions.");
    }
    // Only a heavier state interrupts, which relies on the BS_ values rising with the load.
    if (you.burden_state > old_state)
        interrupt_activity(AI_BURDEN_CHANGE);
    if (kenku_fast_flight() != was_fast)
        mpr(was_fast ? "You feel heavier in the air." : "You feel quicker in the air.");
    return weight;
}
