// The random ghost record of a Pandemonium lord.
#include "world/monster.h"

#include "core/random.h"
#include "items/item_appearance.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "save/game/ghost_records.h"

namespace {

constexpr short no_spell = ghost_no_spell;
constexpr int undead_holiness = 2;
constexpr int brand_draws = 1000;

// One time in three the value is weak: mostly 0, and -1 in one of ten such cases. Otherwise cold
// gets 2, and fire gets 2 or 3 with equal chance.
short resistance(bool fire) {
    if (one_chance_in(3))
        return one_chance_in(10) ? -1 : 0;
    if (fire)
        return coinflip() ? 3 : 2;
    return 2;
}

short random_brand() {
    if (one_chance_in(3))
        return 0;
    const bool orc = you.as_monster_species() == MONS_ORC;
    const bool undead = you.holiness() == undead_holiness;
    // Eleven of the 17 numbers always qualify, so the bound is never reached in practice.
    for (int draw = 0; draw < brand_draws; ++draw) {
        const int brand = random2(17);
        // Numbers 3, 7, 11 and 12 are redrawn for everyone, 5 unless the player counts as an orc,
        // and 14 unless the player is undead. A draw of 0 is kept, so no brand turns up in more
        // than the third of cases decided above.
        if (brand == 3 || brand == 7 || brand == 11 || brand == 12 || (brand == 5 && !orc) ||
            (brand == 14 && !undead))
            continue;
        return static_cast<short>(brand);
    }
    return 0;
}

// On a miss the slot keeps what it had, so with several calls on one slot the last hit wins.
void set_chance(FixedArray1D<short, NUM_GHOST_VALUES>& v, int value, int chance, short spell) {
    if (one_chance_in(chance))
        v[value] = spell;
}

void choose_spells(FixedArray1D<short, NUM_GHOST_VALUES>& v) {
    if (coinflip())
        v[14] = ghost_attack_spells[random2(24)];
    if (coinflip())
        v[15] = ghost_attack_spells[random2(24)];
    if (!one_chance_in(4))
        v[16] = ghost_summoning_spells[random2(14)];
    if (coinflip()) {
        v[17] = ghost_utility_spells[random2(11)];
        // Spell 14 is not left in slot 17; it can still come from the draw for slot 18 or from the
        // last chance below.
        if (v[17] == 14)
            v[17] = no_spell;
    }
    if (coinflip())
        v[18] = ghost_utility_spells[random2(11)];
    // The second flip overrides the first: 1 comes up half the time, 59 a quarter, and the slot
    // stays empty a quarter.
    if (coinflip())
        v[19] = 59;
    if (coinflip())
        v[19] = 1;
    for (int i = 14; i <= 19; ++i)
        v[i] = ghost_spell_substitute(v[i]);
    set_chance(v, 14, 25, 206);
    set_chance(v, 14, 25, 218);
    set_chance(v, 14, 25, 213);
    set_chance(v, 15, 25, 210);
    set_chance(v, 15, 25, 60);
    set_chance(v, 15, 25, 118);
    set_chance(v, 16, 25, 45);
    set_chance(v, 16, 25, 206);
    set_chance(v, 16, 12, 121);
    set_chance(v, 16, 12, 119);
    set_chance(v, 17, 20, 121);
    set_chance(v, 17, 20, 119);
    // Slot 17 therefore never ends empty, whatever the draws gave.
    if (v[17] == no_spell)
        v[17] = 119;
    set_chance(v, 18, 15, 14);
}

}  // namespace

void ghost_record::set_random_demon() {
    name = make_random_name(random_int(), false);
    FixedArray1D<short, NUM_GHOST_VALUES>& v = values;
    v[GVAL_MAX_HP] = static_cast<short>(100 + dice_roll_sum(3, 50));
    v[GVAL_EV] = static_cast<short>(5 + random2(20));
    v[GVAL_AC] = static_cast<short>(5 + random2(20));
    v[GVAL_SEE_INVIS] = one_chance_in(10) ? 0 : 1;
    v[GVAL_RES_FIRE] = resistance(true);
    v[GVAL_RES_COLD] = resistance(false);
    v[GVAL_RES_ELEC] = one_chance_in(3) ? 0 : 1;
    v[GVAL_DAMAGE] = static_cast<short>(20 + dice_roll_sum(2, 20));
    v[GVAL_BRAND] = random_brand();
    // Here the species value is a yes or no flag, 1 in nine of ten demons, and decides at the end
    // whether spells are chosen.
    v[GVAL_SPECIES] = one_chance_in(10) ? 0 : 1;
    // A third get 0; of the rest one in five gets 2 and the others 1.
    v[GVAL_FLIES] = one_chance_in(3) ? 0 : (one_chance_in(5) ? 2 : 1);
    v[11] = 0;
    v[GVAL_HIT_DICE] = static_cast<short>(10 + dice_roll_sum(2, 10));
    v[13] = one_chance_in(10) ? 1 : 0;
    // Emptied first because choose_spells writes a slot only when a draw succeeds, and a demon
    // without the flag keeps six empty slots.
    for (int i = 14; i <= 19; ++i)
        v[i] = no_spell;
    v[GVAL_SPEED] = 10;
    if (v[GVAL_SPECIES] == 1)
        choose_spells(v);
}
