// The item-line menus and the sorting comparison; filling them is the inventory code's.
#include "ui/inv_menu.h"

#include "items/identification.h"
#include "items/inventory_lists.h"
#include "options/option_value_records.h"

InvMenu::InvMenu(int menu_flags) : Menu(menu_flags) {}

InvMenu::~InvMenu() = default;

int InvEntry::highlight_colour() const {
    return find_menu_colour(get_text(), item_menu_colour_prefix(*item));
}

namespace {

int compare_texts(const std::string& a, const std::string& b) {
    // Compares character codes, so capitals sort before small letters.
    return a.compare(b);
}

int compare_low_bytes(int a, int b) {
    // Masking keeps the difference within -255 to 255; values that differ only above the low byte,
    // such as 0x100 and 0, compare equal.
    return (a & 0xff) - (b & 0xff);
}

}  // namespace

int compare_inv_basename(const InvEntry* a, const InvEntry* b) {
    return compare_texts(inv_entry_base_name(a), inv_entry_base_name(b));
}

int compare_inv_qualname(const InvEntry* a, const InvEntry* b) {
    return compare_texts(inv_entry_qualified_name(a), inv_entry_qualified_name(b));
}

int compare_inv_fullname(const InvEntry* a, const InvEntry* b) {
    return compare_texts(inv_entry_full_name(a), inv_entry_full_name(b));
}

int compare_inv_curse(const InvEntry* a, const InvEntry* b) {
    return compare_low_bytes(inv_entry_known_cursed(a), inv_entry_known_cursed(b));
}

int compare_inv_glowing(const InvEntry* a, const InvEntry* b) {
    return compare_low_bytes(inv_entry_not_glowing(a), inv_entry_not_glowing(b));
}

int compare_inv_ego(const InvEntry* a, const InvEntry* b) {
    return compare_low_bytes(inv_entry_not_known_ego(a), inv_entry_not_known_ego(b));
}

int compare_inv_art(const InvEntry* a, const InvEntry* b) {
    return compare_low_bytes(inv_entry_not_known_artefact(a), inv_entry_not_known_artefact(b));
}

int compare_inv_equipped(const InvEntry* a, const InvEntry* b) {
    return compare_low_bytes(inv_entry_not_equipped(a), inv_entry_not_equipped(b));
}

int compare_inv_qty(const InvEntry* a, const InvEntry* b) {
    // The plain difference gives the right sign only while it fits an int, as it does for two
    // values that are both non-negative. The slot and freshness comparisons rest on the same
    // condition.
    return inv_entry_quantity(a) - inv_entry_quantity(b);
}

int compare_inv_slot(const InvEntry* a, const InvEntry* b) {
    return inv_entry_slot(a) - inv_entry_slot(b);
}

int compare_inv_freshness(const InvEntry* a, const InvEntry* b) {
    return inv_entry_freshness(a) - inv_entry_freshness(b);
}

// Only the address is kept, so the condition must outlive the comparator and the copies a sort
// makes of it.
menu_entry_comparator::menu_entry_comparator(const menu_sort_condition& cond) : condition(&cond) {}

// An item line goes before another kind of line, and two lines of other kinds are equal both ways
// round. A standard sort needs that consistency, since contradictory answers make its behaviour
// undefined.
bool menu_entry_comparator::operator()(const MenuEntry* a, const MenuEntry* b) const {
    // The cast gives null for a line that is not an InvEntry, which is how the two kinds are told
    // apart.
    const auto* ia = dynamic_cast<const InvEntry*>(a);
    const auto* ib = dynamic_cast<const InvEntry*>(b);
    // Only item lines are meant to be sorted; anything else keeps the order consistent
    // rather than reaching the item keys.
    if (ia == nullptr || ib == nullptr)
        return ia != nullptr && ib == nullptr;
    // Both pointers are non-null from here on, so the key functions receive real item lines.
    return compare_by_comparisons(ia, ib, condition->comparators);
}
