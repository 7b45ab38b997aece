// Dropping from the pack.
#include "items/drop_commands.h"

#include <algorithm>

#include "core/global_resets.h"
#include "items/armour_commands.h"
#include "items/drop_menu_text.h"
#include "items/floor_item_copy.h"
#include "items/inscription_checks.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/item_selectors.h"
#include "items/jewellery_commands.h"
#include "items/pack_equipment.h"
#include "items/pack_items.h"
#include "items/weapon_release.h"
#include "names/activity_kinds.h"
#include "options/option_values.h"
#include "player/canned_messages.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "travel/stash_updates.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "religion/altars.h"
#include "names/god_names.h"

std::vector<item_selection> multidrop_list;

// Ties the list to the global reset, so entries naming slots of an earlier pack do not survive it.
static const global_reset_registration multidrop_list_reset_registration(
    135, [] { multidrop_list.clear(); }, {"multidrop_list"});

namespace {

// used_slot refuses -2 as well, so without the separate comparison in
// discard_dropped_multidrop_entries such an entry would be thrown away there.
constexpr int no_pack_item = -2;

// The range test comes first because the slot indexes you.inventory; a negative slot or ENDOFPACK
// itself must not reach the array.
bool used_slot(int slot) { return slot >= 0 && slot < ENDOFPACK && item_record_in_use(you.inventory[slot]); }

std::string drop_title(const Menu* menu, const std::string& title) { return drop_menu_title(*menu, title); }

// Takes a worn piece off first and queues its drop; false either way.
bool unequip_before_drop(int slot, bool jewellery) {
    // Without easy_unequip the player gets only the message: nothing is taken off and no activity
    // is queued.
    if (!current_options.easy_unequip) {
        mpr("You will have to take that off first.");
        return false;
    }
    if (jewellery ? remove_jewellery(slot, false) : take_off_armour(slot)) {
        // The piece is still in the pack at this point. The queued activity carries a quantity of
        // 1 and the pack slot, and the false result tells the caller that nothing has been dropped
        // yet.
        request_activity(ACT_DROP_ITEM, 1, slot, 1);
        if (!jewellery)
            you.turn_is_over = false;
    }
    return false;
}

// Onto the player's cell; false when the level has no room.
bool put_on_floor(const item_record& item, int quantity, int feature) {
    // Lava and deep water swallow the item: no floor copy is made, yet the answer is true, so
    // drop_pack_item goes on to remove it from the pack.
    if (feature_is_lava_or_deep_water(feature))
        return true;
    if (!copy_item_to_grid(item, you.grid_pos.x, you.grid_pos.y, quantity, true)) {
        mpr("Too many items on this level, not dropping the item.");
        return false;
    }
    return true;
}

// On ordinary ground an item inscribed "=s" adds this place to the stash records. Over lava or
// deep water there is no stash, only a splash, and that needs a cell where hearing is possible.
void after_drop_sounds(const item_record& item, int feature) {
    if (!feature_is_lava_or_deep_water(feature)) {
        if (item.inscription.find("=s") != std::string::npos)
            stash_add_here(-1, -1, false);
        return;
    }
    if (hearing_possible(you.grid_pos))
        mpr(splash_sound(feature), MSGCH_SOUND);
}

// Unworn items by pack slot first, then worn and wielded ones by equipment slot.
bool drop_order_less(const item_selection& a, const item_selection& b) { return drop_menu_order(a.slot, b.slot); }

}  // namespace

// Worn pieces branch off to unequip_before_drop and answer false. For the rest the floor copy must
// succeed before the pack is reduced, so a full level does not cost the player the item.
bool drop_pack_item(int pack_slot, int quantity, bool try_offer) {
    if (!used_slot(pack_slot))
        return false;
    item_record& item = you.inventory[pack_slot];
    // With a stack of 5, both -1 and 8 become 5, while 3 stays 3.
    if (quantity < 0 || quantity > item.quantity)
        quantity = item.quantity;
    const int eq = pack_item_equip_slot(item);
    if (eq >= EQ_LEFT_RING && eq <= EQ_AMULET)
        return unequip_before_drop(pack_slot, true);
    // The class test limits this refusal to real weapons; a wielded item of another class gets
    // past it even when cursed.
    if (eq == EQ_WEAPON && item.item_class == ICLASS_WEAPON && item_is_cursed(item)) {
        mpr("That object is stuck to you!");
        return false;
    }
    if (eq >= EQ_CLOAK && eq <= EQ_BODY_ARMOUR)
        return unequip_before_drop(pack_slot, false);
    // Dropping part of a wielded stack leaves the rest in hand, so the unwielding effects run only
    // when the whole stack goes.
    if (eq == EQ_WEAPON && quantity == item.quantity) {
        unwield_effects(true);
        print_canned_message(MSG_EMPTY_HANDED);
    }
    const int feature = current_level.feature_grid(you.grid_pos);
    if (!put_on_floor(item, quantity, feature))
        return false;
    // item refers to the record inside you.inventory. The name and the inscription must be read
    // before decrease_pack_item_quantity changes that record.
    mpr("You drop " + item_name_for_quantity(item, quantity, DESC_NOCAP_A) + ".");
    after_drop_sounds(item, feature);
    decrease_pack_item_quantity(pack_slot, quantity);
    you.turn_is_over = true;
    // Offering needs all of these: the caller's consent, a god, a running prayer and an altar of
    // that same god underfoot. It comes last, when the item already lies on the floor.
    if (try_offer && you.religion != GOD_NONE && you.duration[DURATION_PRAYER] > 0 &&
        feature_altar_god(feature) == you.religion)
        offer_items_on_altar();
    return true;
}

// Gold alone is enough to open the menu. The choice is then filtered, sorted and confirmed before
// anything is dropped: one item goes at once, several go through the multidrop activity.
void drop_command() {
    if (count_pack_items() < 1 && you.gold <= 0) {
        print_canned_message(MSG_NOTHING_CARRIED);
        return;
    }
    std::vector<item_selection> chosen;
    // The previous multidrop_list goes in as the preselection, so it may be cleared only after
    // this call has returned.
    prompt_for_items(chosen, "Drop what?", MENU_DROP, SELECTOR_ANY, drop_title, true, true, 0,
                     &current_options.drop_filter, drop_menu_turns_text, &multidrop_list);
    // The code below indexes you.inventory with each slot, so entries that name no used pack slot
    // have to go first.
    chosen.erase(std::remove_if(chosen.begin(), chosen.end(), [](const item_selection& s) { return !used_slot(s.slot); }),
                 chosen.end());
    if (chosen.empty()) {
        print_canned_message(MSG_OK);
        return;
    }
    // Unworn items come first, so the quick drops are done before pieces that must be taken off.
    // The stable sort keeps the menu's order for entries that compare equal.
    std::stable_sort(chosen.begin(), chosen.end(), drop_order_less);
    multidrop_list.clear();
    // An item whose inscription check for 'd' is declined is left out; the others still go.
    for (const item_selection& selection : chosen)
        if (confirm_by_inscription(you.inventory[selection.slot], 'd'))
            multidrop_list.push_back(selection);
    if (multidrop_list.empty()) {
        print_canned_message(MSG_OK);
        return;
    }
    if (multidrop_list.size() == 1) {
        // A refusal takes no time: the turn is used only when the drop happened.
        drop_pack_item(multidrop_list.front().slot, multidrop_list.front().quantity, true);
        // Emptied even after a refused drop, so the next drop menu starts without a preselection.
        multidrop_list.clear();
        return;
    }
    request_activity(ACT_MULTIDROP, static_cast<int>(multidrop_list.size()), 0, 0);
}

// Only the front is examined. The loop stops at the first entry still in the pack, so empty slots
// behind it stay until they reach the front.
void discard_dropped_multidrop_entries() {
    while (!multidrop_list.empty() && multidrop_list.front().slot != no_pack_item
           && !used_slot(multidrop_list.front().slot))
        multidrop_list.erase(multidrop_list.begin());
}

void drop_next_multidrop_entry() {
    if (multidrop_list.empty())
        return;
    // A copy, because the entry itself is erased below. Only the last entry passes true for
    // try_offer, so a multidrop on an altar offers once, after everything else is down.
    const item_selection next = multidrop_list.front();
    drop_pack_item(next.slot, next.quantity, multidrop_list.size() == 1);
    // The entry goes even when its drop was refused, so the activity moves on and does not retry
    // it. The list is global and is tested again after the call before its front is erased.
    if (!multidrop_list.empty())
        multidrop_list.erase(multidrop_list.begin());
}

void finish_item_drop(int pack_slot, int quantity) {
    if (!used_slot(pack_slot))
        return;
    item_record& item = you.inventory[pack_slot];
    // A piece queued by unequip_before_drop is already off when it gets here, so only the weapon
    // slot needs a test.
    if (you.equipment[EQ_WEAPON] == pack_slot) {
        unwield_effects(true);
        print_canned_message(MSG_EMPTY_HANDED);
    }
    // Copying before reducing the pack means that a full level leaves the item where it was.
    if (!copy_item_to_grid(item, you.grid_pos.x, you.grid_pos.y, quantity, true)) {
        mpr("Too many items on this level, not dropping the item.");
        return;
    }
    mpr("You drop " + item_name_for_quantity(item, quantity, DESC_NOCAP_A) + ".");
    decrease_pack_item_quantity(pack_slot, quantity);
}
