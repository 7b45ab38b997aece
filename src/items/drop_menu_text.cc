// The order and the title texts of the drop menu.
#include "items/drop_menu_text.h"

#include "core/string_util.h"
#include "items/item_properties.h"
#include "items/pack_equipment.h"
#include "world/player.h"
#include "player/player_burden.h"
#include "ui/inv_menu.h"
#include "ui/menu.h"

namespace {

// The equipment slot that holds the pack slot, -1 when none.
int equip_slot_of(int slot) {
    for (int eq = 0; eq < NUM_EQUIP; ++eq)
        if (you.equipment[eq] == slot)
            return eq;
    return -1;
}

// Entries that are not inventory lines give a null pointer instead of a bad cast; the callers
// below skip those.
const item_record* entry_item(const MenuEntry* entry) {
    const InvEntry* line = dynamic_cast<const InvEntry*>(entry);
    return line ? line->item : nullptr;
}

}  // namespace

bool drop_menu_order(int slot_a, int slot_b) {
    const int eq_a = equip_slot_of(slot_a);
    const int eq_b = equip_slot_of(slot_b);
    // True when exactly one of the two is equipped, and that one goes last: an unequipped slot 7
    // comes before a wielded slot 2.
    if ((eq_a < 0) != (eq_b < 0))
        return eq_a < 0;
    if (eq_a < 0)
        return slot_a < slot_b;
    // Equal slots answer false both ways round, as the sort in drop_command requires of its
    // comparison.
    return eq_a < eq_b;
}

std::string drop_menu_turns_text(const std::vector<MenuEntry*>& selected) {
    if (selected.empty())
        return std::string();
    bool worn = false;
    for (const MenuEntry* entry : selected) {
        const item_record* item = entry_item(entry);
        const int eq = item ? pack_item_equip_slot(*item) : -1;
        // The weapon slot and -1 (not equipped) do not count as worn. The "+" warns that taking a
        // piece off adds turns: three entries with a worn one give " (3+ turns)", a single unworn
        // one " (1 turn)".
        if (eq > EQ_WEAPON)
            worn = true;
    }
    return format_to_string(" (%lu%s turn%s)", static_cast<unsigned long>(selected.size()),
                            worn ? "+" : "", selected.size() > 1 ? "s" : "");
}

std::string drop_menu_weight_text(const Menu& menu) {
    const std::vector<MenuEntry*> selected = menu.selected_entries();
    std::string left;
    if (!selected.empty()) {
        int weight = you.burden;
        // Counts the quantity selected, not the whole stack. With a burden of 523 and two units of
        // mass 30 selected, 463 is left and the text reads "52.3>46.3" before the limit.
        for (const MenuEntry* entry : selected)
            if (const item_record* item = entry_item(entry))
                weight -= entry->selected_quantity * item_unit_mass(*item);
        left = format_to_string(">%d.%d", weight / 10, weight % 10);
    }
    const int limit = carrying_capacity(BS_UNENCUMBERED);
    return format_to_string("(Inv: %d.%d%s/%d.%d aum)", you.burden / 10, you.burden % 10, left.c_str(),
                            limit / 10, limit % 10);
}

std::string drop_menu_title(const Menu& menu, const std::string& title) {
    const std::string text = drop_menu_weight_text(menu) + " " + title;
    return menu.has_flags(MENU_MULTI_SELECT) ? "[Multidrop] " + text : text;
}
