/*
 * Decides whether a slot is usable in up to two steps, the optional check of the body and then a
 * switch on the current transformation, and either can refuse; player state is read but not
 * changed.
 */
#include "player/form_slots.h"

#include "names/mutation_type.h"
#include "world/player.h"
#include "names/species.h"
#include "player/transformation_type.h"

namespace {

bool body_allows_slot(int slot) {
    if (slot == EQ_GLOVES && you.mutation[MUT_CLAWS] > 2)
        return false;
    if (slot == EQ_BOOTS &&
        (you.mutation[MUT_HOOVES] > 0 || (you.species == SPECIES_MERFOLK && you.is_swimming())))
        return false;
    return true;
}

// Relies on the ring and amulet slots having consecutive numbers.
bool is_jewellery_slot(int slot) { return slot >= EQ_LEFT_RING && slot <= EQ_AMULET; }

}  // namespace

bool form_allows_slot(int slot, bool check_mutations) {
    if (check_mutations && !body_allows_slot(slot))
        return false;
    // Listed forms either refuse named slots or allow named ones; an unlisted form refuses
    // nothing.
    switch (you.attribute[ATTR_TRANSFORMATION]) {
    case TRAN_NONE: case TRAN_LICH: return true;
    case TRAN_AIR: case TRAN_BAT: return false;
    case TRAN_SPIDER: case TRAN_DRAGON: case TRAN_SERPENT_OF_HELL: return is_jewellery_slot(slot);
    case TRAN_BLADE_HANDS: return slot != EQ_WEAPON && slot != EQ_GLOVES && slot != EQ_SHIELD;
    case TRAN_STATUE: return slot != EQ_GLOVES && slot != EQ_SHIELD && slot != EQ_BODY_ARMOUR;
    case TRAN_ICE_BEAST: return slot == EQ_CLOAK || is_jewellery_slot(slot);
    default: return true;
    }
}
