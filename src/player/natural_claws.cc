// Whether the player has claws to fight and tear with.
#include "player/natural_claws.h"

#include "names/mutation_type.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "names/species.h"
#include "player/transformation_type.h"

bool has_natural_claws() {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    if (form == TRAN_DRAGON || form == TRAN_SERPENT_OF_HELL)
        return true;
    // Any other form hides the claws of species and mutation alike.
    if (form != TRAN_NONE && form != TRAN_STATUE && form != TRAN_LICH)
        return false;
    return you.species == SPECIES_TROLL || you.species == SPECIES_GHOUL || you.mutation[MUT_CLAWS] > 0;
}

// Gloves rule out the claws in each case, even those that has_natural_claws grants for a dragon
// form.
bool claws_usable() { return player_equipped_item(EQ_GLOVES) == nullptr && has_natural_claws(); }
