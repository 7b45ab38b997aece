/*
 * Turns a comma-separated text into an ordered list of sort keys. parse_menu_sort_spec looks up
 * each name through menu_sort_comparison, which scans the constant table, so a new key needs a row
 * there and a matching NUM_MENU_SORT_FIELDS.
 */
#include "ui/menu_sort.h"

#include "core/string_util.h"
#include "ui/inv_menu.h"

// Constant-initialised: the options' defaults parse sort keys before main.
// std::to_array counts the rows: with one too few or too many this does not compile.
constexpr std::array<menu_sort_field, NUM_MENU_SORT_FIELDS> menu_sort_fields =
    std::to_array<menu_sort_field>({
    {"basename", compare_inv_basename}, {"qualname", compare_inv_qualname},
    {"fullname", compare_inv_fullname}, {"curse", compare_inv_curse},
    {"glowing", compare_inv_glowing},   {"ego", compare_inv_ego},
    {"art", compare_inv_art},           {"equipped", compare_inv_equipped},
    {"qty", compare_inv_qty},           {"slot", compare_inv_slot},
    {"freshness", compare_inv_freshness},
});

inv_entry_comparison menu_sort_comparison(const std::string& name) {
    for (const menu_sort_field& field : menu_sort_fields)
        if (name == field.name)
            return field.compare;
    return nullptr;
}

void parse_menu_sort_spec(std::vector<item_comparison>& keys, const std::string& text) {
    keys.clear();
    for (std::string piece : split_string(",", text)) {
        // For an empty piece piece[0] is the null character, so it has no mark and matches no
        // name. ">qty" becomes qty with reversed set.
        const bool reversed = piece[0] == '>';
        if (piece[0] == '<' || piece[0] == '>')
            piece.erase(0, 1);
        if (inv_entry_comparison fn = menu_sort_comparison(piece))
            keys.emplace_back(fn, reversed);
    }
    // The "fullname" row must stay in the table, or this would store a null comparison.
    if (keys.empty())
        keys.emplace_back(menu_sort_comparison("fullname"), false);
}
