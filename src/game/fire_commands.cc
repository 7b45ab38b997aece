/*
 * Runs the throw and fire commands from the choice of an item through targeting to throw_item.
 * Throwing asks for the item, while firing takes the next one in the fire order and lets the
 * player change it during targeting. That change is kept in fire_target_behaviour, which handles
 * the extra keys, and choose_fire_target copies it back to the caller's slot once a target is
 * valid. Giving up at a prompt returns before anything is thrown.
 */
#include "game/fire_commands.h"

#include "combat/bolt.h"
#include "game/help_screens.h"
#include "items/armour_commands.h"
#include "items/fire_order_search.h"
#include "items/inscription_checks.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/missile_throw.h"
#include "items/pack_items.h"
#include "monsters/current_target_report.h"
#include "player/canned_messages.h"
#include "ui/inv_menu.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/item_record.h"
#include "world/player.h"

namespace {

constexpr int KEY_CTRL_N = 14;
constexpr int KEY_CTRL_P = 16;

bool too_berserk() {
    if (you.duration[DURATION_BERSERK] <= 0)
        return false;
    print_canned_message(MSG_TOO_BERSERK);
    return true;
}

// The wielded weapon when cursed, or anything worn, stays where it is.
bool stuck_or_worn(int slot) {
    // Being wielded is no obstacle in itself; only a curse keeps the weapon in hand. Worn items
    // are refused whether cursed or not.
    if (you.equipment[EQ_WEAPON] == slot && item_is_cursed(you.inventory[slot])) {
        mpr("That thing is stuck to your hand!");
        return true;
    }
    if (item_is_worn(slot)) {
        mpr("You are wearing that object!");
        return true;
    }
    return false;
}

}  // namespace

void show_firing_item(int slot) {
    // The line is cleared before the slot is checked, so a slot outside the pack leaves it empty.
    mesclr();
    if (slot < 0 || slot >= ENDOFPACK)
        return;
    // The search starts one past the slot, and the remainder wraps the last slot round to 0. The
    // key hint appears only if it finds a different item.
    const int other = next_fire_item_by_order((slot + 1) % ENDOFPACK, true, false);
    const bool more = other != NO_FIRE_ITEM && other != slot;
    mpr_fmt("Firing%s: %s", more ? " (^N/^P - change)" : "",
            item_display_name(you.inventory[slot], DESC_INVENTORY_EQUIP).c_str());
}

void fire_target_behaviour::show_item(bool redraw) {
    show_firing_item(item_slot);
    if (redraw)
        need_redraw = true;
}

void fire_target_behaviour::previous_item() {
    // Going back from slot 0 continues at the last pack slot, as next_item goes from the last slot
    // to 0.
    const int start = item_slot == 0 ? ENDOFPACK - 1 : item_slot - 1;
    const int found = next_fire_item_by_order(start, false, false);
    // When the search finds nothing or comes round to the same item, the choice and the display
    // stay as they are.
    if (found != NO_FIRE_ITEM && found != item_slot) {
        item_slot = found;
        show_item(true);
    }
}

void fire_target_behaviour::next_item() {
    const int start = item_slot == ENDOFPACK - 1 ? 0 : item_slot + 1;
    const int found = next_fire_item_by_order(start, true, false);
    if (found != NO_FIRE_ITEM && found != item_slot) {
        item_slot = found;
        show_item(true);
    }
}

int fire_target_behaviour::get_command(int key) {
    // A key of -1 means that none has been read yet, so one is fetched here.
    if (key == -1)
        key = get_key();
    if (key == KEY_CTRL_P)
        previous_item();
    else if (key == KEY_CTRL_N)
        next_item();
    else if (key == '?') {
        show_targeting_help();
        redraw_everything();
        show_item(true);
        // The help key ends here with no command. The two item keys, in contrast, are still passed
        // on to the base class after the change.
        return cmd_target_none;
    }
    return targeting_behaviour::get_command(key);
}

bool fire_target_behaviour::should_redraw() {
    // Reading the request also clears it, so one change of item causes one redraw.
    const bool redraw = need_redraw;
    need_redraw = false;
    return redraw;
}

bool choose_missile_target(target_result& target, targeting_behaviour* behaviour) {
    show_current_target();
    choose_target(target, TARG_MODE_ANY, TARG_ENEMIES, false, true, nullptr, behaviour);
    if (target.valid)
        return true;
    // An invalid target without a cancel returns false with no message from here.
    if (target.cancelled)
        print_canned_message(MSG_OK);
    return false;
}

bool choose_fire_target(target_result& target, int& slot) {
    show_firing_item(slot);
    fire_target_behaviour behaviour(slot);
    if (!choose_missile_target(target, &behaviour))
        return false;
    // The quiver follows only a change made during targeting, and only to a stack of two or more:
    // switching to a single dart fires it but leaves the quiver alone.
    if (behaviour.item_slot != slot) {
        slot = behaviour.item_slot;
        if (you.inventory[slot].quantity >= 2)
            you.quiver = slot;
    }
    return true;
}

void throw_command() {
    bolt beam;
    if (too_berserk())
        return;
    if (count_pack_items() < 1) {
        print_canned_message(MSG_NOTHING_CARRIED);
        return;
    }
    const int slot = prompt_for_inventory_item("Throw which item? (* to show all)", MENU_INVENTORY, ICLASS_MISSILE,
                                               true, true, true, 0, nullptr, 't');
    if (slot < 0) {
        print_canned_message(MSG_OK);
        return;
    }
    // Checked before targeting, so the player does not aim an item that cannot leave the hand or
    // body.
    if (stuck_or_worn(slot))
        return;
    target_result target;
    if (choose_missile_target(target, nullptr))
        throw_item(beam, slot, false, 0, &target);
}

void fire_command() {
    if (too_berserk()) {
        flush_input(flush_failure);
        return;
    }
    int slot = next_fire_item_by_order(0, true, true);
    if (slot == NO_FIRE_ITEM) {
        mpr("No suitable missiles.");
        flush_input(flush_failure);
        return;
    }
    target_result target;
    bolt beam;
    if (!choose_fire_target(target, slot))
        return;
    // The inscription is checked after targeting because the item may have changed there; an
    // earlier check could have confirmed a different one.
    if (!confirm_by_inscription(you.inventory[slot], 'f'))
        return;
    throw_item(beam, slot, false, 0, &target);
}
