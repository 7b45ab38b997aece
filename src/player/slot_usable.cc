// Whether the player's body and form can use an equipment slot.
#include "player/slot_usable.h"

#include "names/mutation_type.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

bool species_allows(int slot) {
    const int species = you.species;
    if (slot == EQ_BOOTS && (species == SPECIES_NAGA || species == SPECIES_CENTAUR || species == SPECIES_KENKU))
        return false;
    return !(slot == EQ_HELMET && species == SPECIES_KENKU);
}

bool mutations_allow(int slot) {
    if (slot == EQ_HELMET && you.mutation[MUT_HORNS] > 0)
        return false;
    if (slot == EQ_BOOTS && you.mutation[MUT_HOOVES] > 0)
        return false;
    return !(slot == EQ_GLOVES && you.mutation[MUT_CLAWS] > 2);
}

// Blade hands names the slots it blocks, while statue and ice beast name those they leave. A form
// without a case, such as dragon or spider, leaves none.
bool form_allows(int slot) {
    switch (you.attribute[ATTR_TRANSFORMATION]) {
    case TRAN_NONE: case TRAN_LICH: return true;
    case TRAN_BLADE_HANDS: return slot != EQ_WEAPON && slot != EQ_GLOVES && slot != EQ_SHIELD;
    case TRAN_STATUE: return slot == EQ_WEAPON || slot == EQ_CLOAK || slot == EQ_HELMET;
    case TRAN_ICE_BEAST: return slot == EQ_CLOAK;
    default: return false;
    }
}

}  // namespace

// Species rules apply untransformed or when temporary effects are ignored; otherwise the form's
// table takes their place. Mutations count either way: horns block the helmet slot in every form.
// With ignore_temporary the answer is about the lasting body, so the form is not asked.
bool slot_usable_now(int slot, bool ignore_temporary) {
    const bool untransformed = you.attribute[ATTR_TRANSFORMATION] == TRAN_NONE;
    if ((ignore_temporary || untransformed) && !species_allows(slot))
        return false;
    if (!mutations_allow(slot))
        return false;
    return ignore_temporary || form_allows(slot);
}
