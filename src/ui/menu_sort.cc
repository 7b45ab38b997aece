#include "ui/menu_sort.h"

#include "core/string_util.h"

namespace {

// TODO: each key compares the entries' values (names, curse, glowing, ego, artefact,
// equipped, quantity, slot, freshness) once the inventory entries exist; until then
// every pair of entries compares equal.
int compare_basename(const InvEntry*, const InvEntry*) { return 0; }
int compare_qualname(const InvEntry*, const InvEntry*) { return 0; }
int compare_fullname(const InvEntry*, const InvEntry*) { return 0; }
int compare_curse(const InvEntry*, const InvEntry*) { return 0; }
int compare_glowing(const InvEntry*, const InvEntry*) { return 0; }
int compare_ego(const InvEntry*, const InvEntry*) { return 0; }
int compare_art(const InvEntry*, const InvEntry*) { return 0; }
int compare_equipped(const InvEntry*, const InvEntry*) { return 0; }
int compare_qty(const InvEntry*, const InvEntry*) { return 0; }
int compare_slot(const InvEntry*, const InvEntry*) { return 0; }
int compare_freshness(const InvEntry*, const InvEntry*) { return 0; }

}  // namespace

// Constant-initialised: the options' defaults parse sort keys before main.
const menu_sort_field menu_sort_fields[NUM_MENU_SORT_FIELDS] = {
    {"basename", compare_basename}, {"qualname", compare_qualname},
    {"fullname", compare_fullname}, {"curse", compare_curse},
    {"glowing", compare_glowing},   {"ego", compare_ego},
    {"art", compare_art},           {"equipped", compare_equipped},
    {"qty", compare_qty},           {"slot", compare_slot},
    {"freshness", compare_freshness},
};

inv_entry_comparison menu_sort_comparison(const std::string& name) {
    for (const menu_sort_field& field : menu_sort_fields)
        if (name == field.name)
            return field.compare;
    return nullptr;
}

void parse_menu_sort_spec(std::vector<item_comparison>& keys, const std::string& text) {
    keys.clear();
    for (std::string piece : split_string(",", text)) {
        const bool reversed = piece[0] == '>';
        if (piece[0] == '<' || piece[0] == '>')
            piece.erase(0, 1);
        if (inv_entry_comparison fn = menu_sort_comparison(piece))
            keys.emplace_back(fn, reversed);
    }
    if (keys.empty())
        keys.emplace_back(menu_sort_comparison("fullname"), false);
}
