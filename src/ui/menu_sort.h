// Sorting of item menus: the comparison record, the eleven named sort keys and the key-list parser.
#pragma once

#include <array>
#include <string>
#include <vector>

class InvEntry;

// Negative when a goes before b.
using inv_entry_comparison = int (*)(const InvEntry* a, const InvEntry* b);

// One key of a sort condition.
struct item_comparison {
    inv_entry_comparison comparison_fn;
    bool reversed;

    item_comparison(inv_entry_comparison fn, bool rev) : comparison_fn(fn), reversed(rev) {}

    int compare(const InvEntry* a, const InvEntry* b) const {
        const int c = comparison_fn(a, b);
        return reversed ? -c : c;
    }
};

struct menu_sort_field {
    const char* name;
    inv_entry_comparison compare;
};

constexpr int NUM_MENU_SORT_FIELDS = 11;

// "basename", "qualname", "fullname", "curse", "glowing", "ego", "art", "equipped", "qty",
// "slot", "freshness", in this order.
extern const std::array<menu_sort_field, NUM_MENU_SORT_FIELDS> menu_sort_fields;

// The comparison of a sort key name (exact), or null.
inv_entry_comparison menu_sort_comparison(const std::string& name);

// Replaces the list by the keys of a comma-separated text; '>' before a name reverses it,
// '<' is allowed; unknown names are skipped, and no known name gives "fullname".
void parse_menu_sort_spec(std::vector<item_comparison>& keys, const std::string& text);
