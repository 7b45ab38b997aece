#include "player/player_rates.h"

#include <algorithm>

#include "names/mutation_type.h"
#include "world/player.h"
#include "names/species.h"
#include "player/transformation_type.h"

namespace {

int transformation() { return you.attribute[ATTR_TRANSFORMATION]; }

int metabolism_change() {
    const int slow = you.mutation[MUT_SLOW_METABOLISM];
    return you.mutation[MUT_FAST_METABOLISM] - (slow >= 3 ? 2 : slow >= 1 ? 1 : 0);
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
    if (you.nutrition > 39) {
        if (you.duration[DURATION_INVISIBLE])
            rate += 5;
        if (you.duration[DURATION_HASTE] && !you.duration[DURATION_BERSERK])
            rate += 5;
    }
    rate += metabolism_change();
    // TODO: rings of regeneration, hunger and sustenance, a vampiric weapon, troll leather
    // armour and artefact property 24, once the equipment queries offer them.
    rate += you.burden_state;
    return std::max(rate, 1);
}

int player_regeneration_rate() {
    int rate = you.hp_max / 3;
    if (rate > 20)
        rate = 20 + (rate - 20) / 2;
    // TODO: +40 per ring of regeneration and +30 for troll leather armour once the
    // equipment queries offer them.
    if (you.duration[DURATION_REGENERATION])
        rate += 100;
    rate += 20 * you.mutation[MUT_REGENERATION];
    const bool ghoul_halved = you.species == SPECIES_GHOUL &&
                              (transformation() == TRAN_NONE || transformation() == TRAN_BLADE_HANDS);
    if (ghoul_halved || transformation() == TRAN_AIR)
        rate /= 2;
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
