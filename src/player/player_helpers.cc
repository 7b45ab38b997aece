/*
 * Small operations on the shared player record: marking parts of the status display for redraw,
 * raising stats, and reading skills, spells and speed.
 */
#include "player/player_helpers.h"

#include <algorithm>

#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "player/player_equipment.h"
#include "world/player.h"
#include "names/species.h"

namespace {

// The stat and its maximum move by the same amount, so an existing gap between them stays. A zero
// amount returns early and leaves the redraw flag alone.
void add_to_stat(signed char& value, signed char& maximum, bool& redraw, int amount) {
    if (amount == 0)
        return;
    value = static_cast<signed char>(value + amount);
    maximum = static_cast<signed char>(maximum + amount);
    redraw = true;
}

}  // namespace

void set_redraw_flags(int mask) {
    you.redraw_status_flags |= mask;
}

void set_all_status_redraws() {
    you.wield_change = true;
    you.redraw_hit_points = true;
    you.redraw_magic_points = true;
    you.redraw_strength = true;
    you.redraw_intelligence = true;
    you.redraw_dexterity = true;
    you.redraw_experience = true;
    you.redraw_armour_class = true;
    you.redraw_gold = true;
    you.redraw_evasion = true;
}

void add_to_stats(int strength, int intelligence, int dexterity) {
    add_to_stat(you.strength, you.max_strength, you.redraw_strength, strength);
    add_to_stat(you.intel, you.max_intel, you.redraw_intelligence, intelligence);
    add_to_stat(you.dex, you.max_dex, you.redraw_dexterity, dexterity);
}

int skill_bump(int skill) {
    const int level = you.skills[skill];
    // Levels 1, 2, 3 and 4 give 2, 4, 6 and 7, so the two formulas meet without a drop.
    return level < 3 ? level * 2 : level + 3;
}

bool knows_spell(const player& p, int spell) {
    for (int known : p.spells)
        if (known == spell)
            return true;
    return false;
}

bool player_knows_spell(int spell) { return knows_spell(you, spell); }

int player_speed_value() {
    // A speed mutation of level 1 gives 10 + 2 = 12, and boots of running would make that 14, cut
    // to 13. A Naga with the boots alone reaches 10.
    int speed = you.species == SPECIES_NAGA ? 8 : 10;
    if (you.mutation[MUT_FAST_MOVEMENT] > 0)
        speed += you.mutation[MUT_FAST_MOVEMENT] + 1;
    if (count_worn_ego(EQ_BOOTS, SPARM_RUNNING) > 0)
        speed += 2;
    return std::min(speed, 13);
}
