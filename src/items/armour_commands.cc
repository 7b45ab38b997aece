// Wearing and taking off armour.
#include "items/armour_commands.h"

#include <algorithm>

#include "items/armour_wear_check.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/wielding.h"
#include "names/activity_kinds.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Also turns away -1, the value of an empty equipment slot, so it must come before the pack is
// indexed.
bool pack_slot_in_range(int slot) { return slot >= 0 && slot < ENDOFPACK; }

void say(bool quiet, const std::string& text) {
    if (!quiet)
        mpr(text);
}

std::string stuck_to_body(int pack_slot) {
    return item_display_name(you.inventory[pack_slot], DESC_CAP_YOUR) + " is stuck to your body!";
}

bool shield_blocked_by_weapon(const item_record& armour) {
    if (!armour_is_shield(armour))
        return false;
    const int wielded = you.equipment[EQ_WEAPON];
    if (!pack_slot_in_range(wielded) || !item_record_in_use(you.inventory[wielded]))
        return false;
    return shield_incompatible(you.inventory[wielded], &armour);
}

// The worn cloak comes off first unless it already is; -1 when none was taken off, -2 when
// the wear must stop.
int clear_cloak_for_body_armour(bool removing, bool quiet) {
    const int cloak = you.equipment[EQ_CLOAK];
    // -1 also tells the caller that there is no cloak to put back on.
    if (cloak == -1 || cloak_being_removed())
        return -1;
    // Tested before the cloak is touched: a cursed old armour would stop the change anyway, and
    // the cloak would have come off for nothing.
    if (!removing && you.equipment[EQ_BODY_ARMOUR] != -1 && item_is_cursed(you.inventory[you.equipment[EQ_BODY_ARMOUR]])) {
        say(quiet, stuck_to_body(you.equipment[EQ_BODY_ARMOUR]));
        return -2;
    }
    if (item_is_cursed(you.inventory[cloak])) {
        say(quiet, removing ? "Your cloak prevents you from removing the armour."
                            : "Your cloak prevents you from wearing the armour.");
        return -2;
    }
    // take_off_armour calls back into this function only for the body armour slot, so taking off
    // the cloak ends the recursion after one step.
    return take_off_armour(cloak) ? cloak : -2;
}

// The change of the piece, then the cloak taken off for it back on.
void queue_armour_change(int kind, int pack_slot, int cloak) {
    you.turn_is_over = true;
    // Activities are requested in the order they must happen. A body armour change under a cloak
    // becomes cloak off, old armour off, new armour on, cloak on, the first two having been
    // requested before this call.
    request_activity(kind, armour_change_delay(you.inventory[pack_slot]), pack_slot, 0);
    if (cloak >= 0)
        request_activity(ACT_ARMOUR_ON, 1, cloak, 0);
}

}  // namespace

int armour_change_delay(const item_record& item) {
    int delay = item_table_property(item, 0);
    // A shield with a table value of 3 takes 3 / 2 + 1 = 2 turns; a piece with a value of 0 is
    // raised to 1.
    if (armour_is_shield(item))
        delay = delay / 2 + 1;
    return std::max(delay, 1);
}

bool item_is_worn(int pack_slot) {
    // The range leaves out the weapon slot, so a wielded piece of armour does not count as worn;
    // wear_armour tests for that separately.
    for (int eq = EQ_CLOAK; eq <= EQ_AMULET; ++eq)
        if (you.equipment[eq] == pack_slot)
            return true;
    return false;
}

bool cloak_being_removed() {
    // wear_armour first requests the cloak's removal, then the old body armour's, which looks at
    // the cloak again while it is still in its slot. Finding its removal at the front of the queue
    // prevents a second one. The kind is asked first because front() must not be called on an
    // empty queue.
    return current_activity_kind() == ACT_ARMOUR_OFF && you.equipment[EQ_CLOAK] != -1
           && you.activity_queue.front().parm1 == you.equipment[EQ_CLOAK];
}

bool prompt_for_armour(const std::string& prompt, int& pack_slot, int command_key) {
    if (item_command_refused())
        return false;
    const int slot = prompt_for_inventory_item(prompt, MENU_INVENTORY, ICLASS_ARMOUR, true, true, true, 0, nullptr,
                                               command_key);
    // After a cancel pack_slot keeps the value the caller gave it.
    if (slot < 0)
        return false;
    pack_slot = slot;
    return true;
}

void wear_command() {
    int slot = -1;
    if (prompt_for_armour("Wear which item?", slot, 'W'))
        wear_armour(slot, false);
}

void take_off_command() {
    int slot = -1;
    if (prompt_for_armour("Take off which item?", slot, 'T'))
        take_off_armour(slot);
}

bool wear_armour(int pack_slot, bool quiet) {
    if (!pack_slot_in_range(pack_slot) || !item_record_in_use(you.inventory[pack_slot])) {
        say(quiet, "You don't have any such object.");
        return false;
    }
    const item_record& armour = you.inventory[pack_slot];
    // Judges the body alone; what is wielded or worn already is tested by the steps that follow.
    if (!can_wear_check(armour, !quiet, false))
        return false;
    if (pack_slot == you.equipment[EQ_WEAPON]) {
        say(quiet, "You are wielding that object!");
        return false;
    }
    if (item_is_worn(pack_slot)) {
        say(quiet, "You are already wearing that!");
        return false;
    }
    if (shield_blocked_by_weapon(armour)) {
        say(quiet, "You'd need three hands to do that!");
        return false;
    }
    const int eq = armour_slot(armour);
    const int cloak = eq == EQ_BODY_ARMOUR ? clear_cloak_for_body_armour(false, quiet) : -1;
    if (cloak == -2)
        return false;
    // An occupied slot from cloak to body armour has its old piece taken off first; a refusal
    // there, such as for a curse, gives up the whole wear.
    if (eq >= EQ_CLOAK && eq <= EQ_BODY_ARMOUR && you.equipment[eq] != -1 && !take_off_armour(you.equipment[eq]))
        return false;
    queue_armour_change(ACT_ARMOUR_ON, pack_slot, cloak);
    return true;
}

bool take_off_armour(int pack_slot) {
    if (!pack_slot_in_range(pack_slot) || you.inventory[pack_slot].item_class != ICLASS_ARMOUR
        || !item_record_in_use(you.inventory[pack_slot])) {
        mpr("You aren't wearing that!");
        return false;
    }
    const item_record& armour = you.inventory[pack_slot];
    // A curse holds just a worn piece; a cursed one lying in the pack goes on to the plain "You
    // aren't wearing that!".
    if (item_is_cursed(armour) && item_is_worn(pack_slot)) {
        mpr(stuck_to_body(pack_slot));
        return false;
    }
    const int eq = armour_slot(armour);
    const int cloak = eq == EQ_BODY_ARMOUR ? clear_cloak_for_body_armour(true, false) : -1;
    if (cloak == -2)
        return false;
    if (eq < EQ_CLOAK || eq > EQ_BODY_ARMOUR || you.equipment[eq] != pack_slot) {
        mpr("You aren't wearing that!");
        return false;
    }
    queue_armour_change(ACT_ARMOUR_OFF, pack_slot, cloak);
    return true;
}
