/*
 * Turns equipment slot numbers into display names and typed names back into numbers, both from one
 * table.
 */
#include "view/equipment_slot_names.h"

#include <array>
#include <strings.h>

#include "world/player.h"
#include "names/species.h"

namespace {

// Indexed by slot number, so the order must match the EQ_ constants.
constexpr std::array<const char*, NUM_EQUIP> slot_names = {
    "Weapon", "Cloak", "Helmet", "Gloves", "Boots", "Shield", "Armour", "Left Ring", "Right Ring", "Amulet",
};

constexpr int all_rings_slot = 101;

// The species whose body armour is a barding.
bool player_wears_barding() { return you.species == SPECIES_NAGA || you.species == SPECIES_CENTAUR; }

}  // namespace

std::string equipment_slot_name(int slot) {
    if (slot == EQ_LEFT_RING || slot == EQ_RIGHT_RING || slot == all_rings_slot)
        return "Ring";
    if (slot == EQ_BODY_ARMOUR && player_wears_barding())
        return "Barding";
    // Tested after the rings, because all_rings_slot lies beyond the table.
    if (slot < 0 || slot >= NUM_EQUIP)
        return "";
    return slot_names[static_cast<std::size_t>(slot)];
}

// Ignores case and compares table names only: "left ring" gives 7, but "Ring" and "Barding" give
// -1.
int equipment_slot_by_name(const std::string& text) {
    for (std::size_t slot = 0; slot < slot_names.size(); ++slot)
        if (strcasecmp(slot_names[slot], text.c_str()) == 0)
            return static_cast<int>(slot);
    return -1;
}
