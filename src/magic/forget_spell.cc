/*
 * Picks the slot in a single pass, with no need to count the known spells first, then leaves the
 * forgetting to forget_spell_slot.
 */
#include "magic/forget_spell.h"

#include "core/random.h"
#include "magic/spell_list.h"
#include "world/player.h"

bool forget_random_spell() {
    int chosen = -1;
    int seen = 0;
    for (int slot = 0; slot < MAX_KNOWN_SPELLS; ++slot) {
        if (you.spells[slot] == SPELL_NONE)
            continue;
        if (one_chance_in(++seen))
            chosen = slot;
    }
    if (chosen < 0)
        return false;
    return forget_spell_slot(chosen);
}
