/*
 * Identifies pack items picked at a prompt, and reveals or lifts curses on what the player carries
 * and wears. The two curse routines gather whether anything changed, then pass that flag to one
 * reporting helper, which prints a message unless told to be quiet and hands the flag back. All of
 * it edits the player's inventory in place by slot number, where a negative slot means no item.
 * Changes to the wielded item also raise the player's wield-change flag.
 */
#include "magic/identify_and_curses.h"

#include "core/random.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/item_selectors.h"
#include "items/item_use_prompt.h"
#include "options/option_values.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Power -1 is the scroll, which now and then identifies more than one item.
constexpr int scroll_power = -1;

int identifications_granted(int power) {
    // The one-in-five roll is drawn only for the scroll; any other power gives one item without
    // using a random number.
    if (power == scroll_power && one_chance_in(5))
        return 2 + (coinflip() ? 1 : 0);
    return 1;
}

void pause_when_listing() {
    if (current_options.auto_list)
        more_prompt();
}

void identify_pack_item(int slot) {
    item_record& item = you.inventory[slot];
    // An artefact is marked only on the item itself, so identifying it does not make its ordinary
    // kind known.
    if (!item_is_artefact(item))
        set_kind_id_state(item.item_class, item.kind, ID_KNOWN);
    set_ident_bits(item, IFLAG_FULLY_KNOWN);
    mpr(item_display_name(item, DESC_INVENTORY_EQUIP));
    if (slot == you.equipment[EQ_WEAPON])
        you.wield_change = true;
}

bool curse_detectable(const item_record& item) {
    return item_record_in_use(item) && (item.item_class == ICLASS_WEAPON || item.item_class == ICLASS_ARMOUR ||
                                        item.item_class == ICLASS_JEWELLERY);
}

bool uncurse(item_record& item) {
    if (!item_is_cursed(item))
        return false;
    uncurse_item(item);
    return true;
}

bool uncurse_wielded_weapon() {
    const int slot = you.equipment[EQ_WEAPON];
    // The slot test must come before the inventory is indexed, and uncurse comes last because it
    // changes the item as well as testing it.
    if (slot < 0 || you.inventory[slot].item_class != ICLASS_WEAPON || !uncurse(you.inventory[slot]))
        return false;
    you.wield_change = true;
    return true;
}

bool report(bool quiet, bool happened, const char* text) {
    if (quiet)
        return happened;
    if (happened)
        mpr(text);
    else
        print_canned_message(MSG_NOTHING_HAPPENS);
    return happened;
}

}  // namespace

void cast_identify(int power) {
    int left = identifications_granted(power);
    while (left > 0) {
        const int slot = prompt_for_item_to_use("Identify which item?", SELECTOR_UNIDENTIFIED, 0);
        if (slot < 0)
            return;
        // Picking a fully known item uses up nothing: the count stays as it was and the prompt
        // returns.
        if (item_fully_identified(you.inventory[slot])) {
            mpr("Choose an unidentified item, or Esc to abort.");
            pause_when_listing();
            continue;
        }
        identify_pack_item(slot);
        if (--left > 0)
            pause_when_listing();
    }
}

bool detect_curse(bool quiet) {
    bool learned = false;
    for (item_record& item : you.inventory) {
        // Items whose status is already known are skipped, so a second casting on an unchanged
        // pack reports nothing.
        if (!curse_detectable(item) || (item.flags & IFLAG_CURSE_KNOWN) != 0)
            continue;
        set_ident_bits(item, IFLAG_CURSE_KNOWN);
        learned = true;
    }
    return report(quiet, learned, "You sense the presence of curses on your possessions.");
}

bool remove_curse(bool quiet) {
    bool lifted = uncurse_wielded_weapon();
    // Relies on the equipment slots from cloak to amulet being consecutive. The wielded slot is
    // handled apart because only a real weapon there is uncursed.
    for (int eq = EQ_CLOAK; eq <= EQ_AMULET; ++eq) {
        const int slot = you.equipment[eq];
        if (slot >= 0 && uncurse(you.inventory[slot]))
            lifted = true;
    }
    return report(quiet, lifted, "You feel as if something is helping you.");
}
