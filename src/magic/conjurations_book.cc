/*
 * Compares ice with fire, then air with earth on a tie, and otherwise falls back to a draw on
 * aptitudes.
 */
#include "magic/conjurations_book.h"

#include "core/random.h"
#include "items/item_kinds.h"
#include "names/skill_names.h"
#include "player/skill_table.h"
#include "world/player.h"

int choose_elemental_book_kind() {
    const int fire = you.skills[SKILL_FIRE_MAGIC];
    const int ice = you.skills[SKILL_ICE_MAGIC];
    const int air = you.skills[SKILL_AIR_MAGIC];
    const int earth = you.skills[SKILL_EARTH_MAGIC];
    if (ice > fire || (ice == fire && air > earth))
        return BOOK_CONJURATIONS_II;
    // With fire and earth at 0 here, ice and air are no higher, so nobody trained in an element
    // reaches the draw.
    if (fire == 0 && earth == 0) {
        const int ice_draw = random2(species_skill_aptitude(SKILL_ICE_MAGIC, you.species));
        if (ice_draw < random2(species_skill_aptitude(SKILL_FIRE_MAGIC, you.species)))
            return BOOK_CONJURATIONS_II;
    }
    return BOOK_CONJURATIONS_I;
}
