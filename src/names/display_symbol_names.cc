/*
 * Turns a display symbol's keyword into its number by an exact, case-sensitive scan of a table.
 */
#include "names/display_symbol_names.h"

#include <iterator>

namespace {

// The position is the symbol number: "wall" gives 0 and "cloud" 31. The order must stay that of
// the symbol rows in feature_display.cc, which are indexed by the same numbers.
constexpr const char* dchar_names[] = {
    "wall",          "wall_magic",    "floor",        "floor_magic",   "door_open",
    "door_closed",   "trap",          "stairs_down",  "stairs_up",     "altar",
    "arch",          "fountain",      "wavy",         "statue",        "invis_exposed",
    "item_detected", "item_orb",      "item_weapon",  "item_armour",   "item_wand",
    "item_food",     "item_scroll",   "item_ring",    "item_potion",   "item_missile",
    "item_book",     "item_stave",    "item_miscellany", "item_corpse", "item_gold",
    "item_amulet",   "cloud",
};
static_assert(std::size(dchar_names) == NUM_DCHAR_TYPES);

}  // namespace

int symbol_index_by_name(const std::string& keyword) {
    for (int i = 0; i < NUM_DCHAR_TYPES; ++i)
        if (keyword == dchar_names[i])
            return i;
    return NUM_DCHAR_TYPES;
}
