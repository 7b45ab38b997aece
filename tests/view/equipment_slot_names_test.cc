/*
 * Checks the names of equipment slots by number and the lookup back from a name, which ignores
 * case.
 */
#include "view/equipment_slot_names.h"

#include <gtest/gtest.h>

#include "world/player.h"
#include "names/species.h"

namespace {

TEST(equipment_slot_names, names_and_their_lookup) {
    // Slot names depend on the species of the global you, so it is put back for later tests.
    const int saved_species = you.species;
    you.species = SPECIES_HUMAN;
    const struct {
        int slot;
        const char* name;
    } cases[] = {{0, "Weapon"}, {4, "Boots"}, {6, "Armour"}, {7, "Ring"}, {8, "Ring"}, {9, "Amulet"},
                 {101, "Ring"}, {10, ""}, {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(equipment_slot_name(c.slot), c.name);
    }
    you.species = SPECIES_CENTAUR;
    EXPECT_EQ(equipment_slot_name(6), "Barding");
    you.species = saved_species;

    EXPECT_EQ(equipment_slot_by_name("aRMOUR"), 6);
    EXPECT_EQ(equipment_slot_by_name("left ring"), 7);
    EXPECT_EQ(equipment_slot_by_name("Right Ring"), 8);
    // Two slots share the name Ring, so the lookup needs the side and otherwise gives -1.
    EXPECT_EQ(equipment_slot_by_name("Ring"), -1);
    EXPECT_EQ(equipment_slot_by_name(""), -1);
}

}  // namespace
