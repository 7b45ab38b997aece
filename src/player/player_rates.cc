/*
 * Computes two rates from scratch on each call, starting from a base that durations, rings, armour
 * and mutations then change. The order of steps matters: for hunger the bat and gas forms return
 * before anything is added, and for regeneration the halving comes after the additions it covers.
 * The floor of 1 is applied last.
 */
#include "player/player_rates.h"

#include <algorithm>

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "player/player_equipment.h"
#include "world/player.h"
#include "names/species.h"
#include "player/transformation_type.h"

namespace {

int transformation() { return you.attribute[ATTR_TRANSFORMATION]; }

// Slow metabolism takes off 1 at levels 1 and 2 and 2 from level 3, so fast 1 with slow 3 gives
// -1.
int metabolism_change() {
    const int slow = you.mutation[MUT_SLOW_METABOLISM];
    return you.mutation[MUT_FAST_METABOLISM] - (slow >= 3 ? 2 : slow >= 1 ? 1 : 0);
}

int rings(int kind) { return count_worn_subtype(WORN_RINGS, kind, true); }

// A Troll's own hide already does what troll leather gives others.
bool troll_leather_helps() {
    return you.species != SPECIES_TROLL && count_worn_subtype(EQ_BODY_ARMOUR, ARM_TROLL_LEATHER_ARMOUR, true);
}

}  // namespace

int player_hunger_rate() {
    if (transformation() == TRAN_BAT)
        return 1;
    if (transformation() == TRAN_AIR)
        return 0;
    int rate = you.species == SPECIES_TROLL ? 6 : 3;
    if (you.duration[DURATION_REGENERATION])
        rate += 4;
    // At nutrition 39 or less invisibility and haste cost nothing extra. Haste is also free while
    // berserk.
    if (you.nutrition > 39) {
        if (you.duration[DURATION_INVISIBLE])
            rate += 5;
        if (you.duration[DURATION_HASTE] && !you.duration[DURATION_BERSERK])
            rate += 5;
    }
    rate += metabolism_change();
    rate += 2 * rings(RING_REGENERATION) + 4 * rings(RING_HUNGER) - 2 * rings(RING_SUSTENANCE);
    if (count_worn_ego(EQ_WEAPON, SPWPN_VAMPIRICISM))
        rate += you.species == SPECIES_VAMPIRE ? 1 : 6;
    if (troll_leather_helps())
        ++rate;
    rate += sum_artefact_property(ARTP_METABOLISM, true);
    rate += you.burden_state;
    // Two rings of sustenance can bring a base of 3 down to -1, which becomes 1 here.
    return std::max(rate, 1);
}

int player_regeneration_rate() {
    int rate = you.hp_max / 3;
    // Only the part above 20 is halved: 90 maximum hit points give 30, then 20 + 10 / 2 = 25.
    if (rate > 20)
        rate = 20 + (rate - 20) / 2;
    rate += 40 * rings(RING_REGENERATION);
    if (troll_leather_helps())
        rate += 30;
    if (you.duration[DURATION_REGENERATION])
        rate += 100;
    rate += 20 * you.mutation[MUT_REGENERATION];
    const bool ghoul_halved = you.species == SPECIES_GHOUL &&
                              (transformation() == TRAN_NONE || transformation() == TRAN_BLADE_HANDS);
    // Halves the whole sum so far, rings and the regeneration duration included.
    if (ghoul_halved || transformation() == TRAN_AIR)
        rate /= 2;
    // Vampires return inside this block and so skip the floor of 1; a rate of 1 halved becomes 0.
    if (you.species == SPECIES_VAMPIRE) {
        if (you.hunger_state <= 1)
            return 0;
        if (you.hunger_state <= 4)
            return rate / 2;
        if (you.hunger_state >= 6)
            return rate + 20;
        return rate;
    }
    return std::max(rate, 1);
}
