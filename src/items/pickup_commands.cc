// Picking up from the player's cell.
#include "items/pickup_commands.h"

#include <vector>

#include "describe/tutorial.h"
#include "items/autopickup.h"
#include "items/floor_listing.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/level_items.h"
#include "items/pack_pickup.h"
#include "options/option_values.h"
#include "player/player_burden.h"
#include "player/player_flight.h"
#include "player/transformation_type.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/level_state.h"
#include "world/player.h"
#include "travel/travel_step.h"

namespace {

// These two marks come off the floor record before move_item_to_pack sees it, so what arrives in
// the pack does not count as dropped or thrown.
constexpr unsigned floor_mark_flags = IFLAG_DROPPED | IFLAG_THROWN;
constexpr int tutorial_pack_full = 44;
constexpr int levitating_without_control = 2;
constexpr int key_escape = 27;

// The range test comes first, so the item array is not read with a bad index. A link outside 0 to
// MAX_ITEMS - 1 therefore ends a chain walk, just as a record not in use does.
bool level_item_used(int index) {
    return index >= 0 && index < MAX_ITEMS && item_record_in_use(current_level.items[index]);
}

int cell_head() { return current_level.item_grid(you.grid_pos); }

// Gas form and uncontrolled levitation keep the floor out of reach; said.
bool floor_out_of_reach() {
    // The attribute alone is not enough: the form counts only while its duration still runs.
    if (you.attribute[ATTR_TRANSFORMATION] == TRAN_AIR && you.duration[DURATION_TRANSFORMATION] > 0) {
        mpr("You can't pick up anything in this form!");
        return true;
    }
    if (player_flight_mode() == levitating_without_control) {
        mpr("You can't reach the floor from up here.");
        return true;
    }
    return false;
}

// Takes the item with its dropped and thrown marks cleared; a part left on the floor gets
// them back when restore_marks is set.
int take_unmarked(int index, int quantity, bool restore_marks) {
    item_record& item = current_level.items[index];
    // Saved before the move, because taking the whole stack empties the record.
    const unsigned saved = item.flags;
    item.flags &= ~floor_mark_flags;
    const int taken = move_item_to_pack(index, quantity, false);
    // The record is looked up again after the move: a slot that is no longer in use must not get
    // flags written into it. The whole saved flag word goes back, not just the two marks.
    if (restore_marks && item_record_in_use(current_level.items[index]))
        current_level.items[index].flags = saved;
    return taken;
}

// Expects a result below 1 from move_item_to_pack. Only -1 means the slots ran out; anything else
// reads as too heavy.
void say_pack_refusal(int result) {
    mpr(result == -1 ? "You can't carry that many items." : "You can't carry that much weight.");
    tutorial_event(tutorial_pack_full);
}

// A snapshot of the indices, taken before anything moves, because picking up an item breaks the
// links the walk would follow.
std::vector<int> chain_from(int first) {
    std::vector<int> chain;
    // The size bound ends the walk even if the links form a loop.
    for (int i = first; level_item_used(i) && chain.size() < MAX_ITEMS; i = current_level.items[i].link)
        chain.push_back(i);
    return chain;
}

// Every "=k" item counts as kept only while some item of the chain lacks the mark.
bool some_unkept(const std::vector<int>& chain) {
    // When everything is kept this is false, and the callers then stop skipping: two "=k" items
    // beside a plain one leave only the plain one on offer, while three "=k" items alone are all
    // offered.
    for (int i : chain)
        if (!item_inscribed_keep(current_level.items[i]))
            return true;
    return false;
}

// The question loop over the cell's items; false when the menu took over or it stopped.
void ask_item_by_item(int head) {
    mpr("There are several objects here.");
    const std::vector<int> chain = chain_from(head);
    const bool skip_kept = some_unkept(chain);
    bool take_all = false;
    for (int index : chain) {
        // The list predates the pickups of this loop, so each slot is checked again.
        if (!level_item_used(index))
            continue;
        item_record& item = current_level.items[index];
        if (skip_kept && item_inscribed_keep(item))
            continue;
        // Stays 'y' once 'a' has been given, so the remaining items go through without a question.
        int key = 'y';
        if (!take_all) {
            mpr("Pick up " + item_display_name(item, DESC_NOCAP_A) + "? (y/n/a/*?g,/q)", MSGCH_PROMPT);
            key = getch();
        }
        // The menu starts from the current item, so those already answered are not offered again.
        if (key == '*' || key == '?' || key == ',' || key == 'g') {
            pickup_menu(index);
            return;
        }
        if (key == 'q' || key == key_escape)
            return;
        if (key == 'a')
            take_all = true;
        // Any other key counts as no.
        if (key != 'y' && key != 'a')
            continue;
        const int taken = take_unmarked(index, item.quantity, false);
        if (taken == -1) {
            mpr("You can't carry that many items.");
            return;
        }
        // Too much weight does not end the loop, since a later item may be lighter, but it cancels
        // 'a' so that the player is asked again. A full pack ends it above.
        if (taken == 0) {
            mpr("You can't carry that much weight.");
            take_all = false;
        }
    }
}

}  // namespace

bool pickup_single_item(int level_index, int quantity) {
    // Indices from scripts are outside input.
    if (!level_item_used(level_index))
        return false;
    if (floor_out_of_reach())
        return false;
    const item_record& item = current_level.items[level_index];
    // The net that holds the player stays where it is: nothing taken is a failure.
    const bool holding_net = net_is_stationary(item);
    const int taken = take_unmarked(level_index, quantity, true);
    if (taken < 1) {
        say_pack_refusal(taken);
        return false;
    }
    // move_item_to_pack reports 1 for the net although it stays on the floor, so the count alone
    // would look like success.
    return !holding_net;
}

void pickup_menu(int first_index) {
    std::vector<int> chain = chain_from(first_index);
    const bool skip_kept = some_unkept(chain);
    // These point straight into the level's item array, which is how level_item_index can turn a
    // selection back into a slot.
    std::vector<const item_record*> items;
    for (int index : chain)
        if (!skip_kept || !item_inscribed_keep(current_level.items[index]))
            items.push_back(&current_level.items[index]);
    std::vector<item_selection> chosen;
    select_items_from_list(chosen, items, "Select items to pick up", false, MENU_PICKUP);
    redraw_everything();
    for (const item_selection& selection : chosen) {
        const int index = level_item_index(*selection.item);
        if (!level_item_used(index))
            continue;
        const int taken = take_unmarked(index, selection.quantity, true);
        // The first refusal drops the rest of the selection.
        if (taken < 1) {
            say_pack_refusal(taken);
            return;
        }
    }
}

void pickup_command() {
    if (floor_out_of_reach())
        return;
    const int head = cell_head();
    if (!level_item_used(head)) {
        mpr("There are no items here.");
        return;
    }
    const std::vector<int> chain = chain_from(head);
    if (chain.size() == 1) {
        pickup_single_item(head, -1);
        return;
    }
    const int mode = current_options.pickup_mode;
    // Mode -1 always asks item by item. Otherwise the mode is the count at which the menu takes
    // over: with mode 3, two unkept items are asked about and three open the menu.
    if (mode == -1 || count_unkept_items(head) < mode)
        ask_item_by_item(head);
    else
        pickup_menu(head);
}

void autopickup_here() {
    // Cleared before the check, so a pass that is not allowed uses up the request too.
    autopickup_pending = false;
    if (!autopickup_allowed()) {
        describe_items_here(false);
        return;
    }
    int picked = 0;
    int refused = 0;
    bool warned_burden = false;
    for (int index = cell_head(); level_item_used(index);) {
        item_record& item = current_level.items[index];
        // Read before the pickup, which may empty this record and its link.
        const int next = item.link;
        if (item_should_autopickup(item)) {
            int count = item.quantity;
            const int mass = item_unit_mass(item);
            if (current_options.autopickup_no_burden && mass > 0) {
                // Whole units that still fit the current burden state: capacity 1000, burden 940
                // and mass 25 give room 2, so a stack of 5 is cut to 2 and counted as refused as
                // well.
                const int room = (carrying_capacity(you.burden_state) - you.burden) / mass;
                if (room < count) {
                    if (!warned_burden)
                        mpr("You can't pick everything up without burdening yourself.");
                    warned_burden = true;
                    ++refused;
                    count = room;
                }
            }
            // Room may be zero or negative. Such a count must not reach move_item_to_pack, where
            // anything below 1 means the whole stack.
            if (count > 0) {
                const unsigned saved = item.flags;
                item.flags &= ~floor_mark_flags;
                const int taken = move_item_to_pack(index, count, false);
                if (taken < 1) {
                    ++refused;
                    mpr(taken == 0 ? "You can't carry any more." : "Your pack is full.");
                    if (item_record_in_use(current_level.items[index]))
                        current_level.items[index].flags = saved;
                    break;
                }
                ++picked;
            }
        }
        index = next;
    }
    // A pass that takes nothing costs no turn.
    if (picked > 0)
        you.turn_is_over = true;
    describe_items_here(false);
    explore_pickup_event(picked, refused);
}

void pickup_on_arrival() {
    // The whole chain is inscribed before the pass starts, so item_should_autopickup judges the
    // items with their inscriptions in place.
    for (int index = cell_head(); level_item_used(index); index = current_level.items[index].link)
        autoinscribe_item(current_level.items[index]);
    autopickup_here();
}
