// The breath weapons: each aims, says what comes out and fires its zap, and most need the
// breath to come back before the next.
#include <optional>
#include <string>

#include "combat/bolt.h"
#include "combat/zap_table.h"
#include "core/random.h"
#include "names/ability_type.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "religion/ability_effect_groups.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

struct breath_row {
    int ability;
    const char* message;  // null: the fire breath's own message
    int zap;
    int level_multiple;  // power = level x this, before the breath's own additions
};

constexpr breath_row breaths[] = {
    {ABIL_SPIT_POISON, "You spit poison.", zap_splash_of_poison, 1},
    {ABIL_BREATHE_FIRE, nullptr, zap_fiery_breath, 1},
    {ABIL_BREATHE_FROST, "You exhale a wave of freezing cold.", zap_freezing_breath, 1},
    {ABIL_BREATHE_POISON, "You exhale a blast of poison gas.", zap_poison_gas, 1},
    {ABIL_BREATHE_LIGHTNING, "You spit a bolt of lightning.", zap_bolt_of_lightning, 2},
    {ABIL_SPIT_ACID, "You spit acid.", zap_acid, 1},
    {ABIL_BREATHE_POWER, "You spit a bolt of incandescent energy.", zap_bolt_of_energy, 1},
    {ABIL_BREATHE_STICKY_FLAME, "You spit a glob of burning liquid.", zap_sticky_flame, 1},
    {ABIL_BREATHE_STEAM, "You exhale a blast of scalding steam.", zap_ball_of_steam, 1},
};

const breath_row* breath_of(int ability) {
    for (const breath_row& row : breaths)
        if (row.ability == ability)
            return &row;
    return nullptr;
}

int breath_power(const breath_row& row) {
    int power = you.experience_level * row.level_multiple;
    if (row.ability == ABIL_SPIT_POISON)
        power += 5 * you.mutation[MUT_SPIT_POISON] + (you.species == SPECIES_NAGA ? 10 : 0);
    if (row.ability == ABIL_BREATHE_FIRE)
        power += 4 * you.mutation[MUT_BREATHE_FLAMES] + (you.attribute[ATTR_TRANSFORMATION] == TRAN_DRAGON ? 12 : 0);
    return power;
}

std::string breath_message(const breath_row& row, int power) {
    if (row.message)
        return row.message;
    return std::string("You breathe fire") + (power >= 15 ? '!' : '.');
}

// Spitting poison has its own short recovery; the others recover more slowly at low levels,
// and steam in half the time. Acid needs no recovery.
void start_recovery(int ability) {
    int& timeout = you.duration[DURATION_BREATH_WEAPON];
    if (ability == ABIL_SPIT_ACID)
        return;
    if (ability == ABIL_SPIT_POISON) {
        timeout = 3 + random2(5);
        return;
    }
    timeout = 3 + random2(4) + random2(30 - you.experience_level) / 2;
    if (ability == ABIL_BREATHE_STEAM)
        timeout /= 2;
}

}  // namespace

std::optional<bool> perform_breath(int ability) {
    const breath_row* row = breath_of(ability);
    if (!row)
        return std::nullopt;
    if (ability != ABIL_SPIT_ACID && breath_still_recovering())
        return false;
    bolt beam;
    if (!aim_ability(beam))
        return false;
    const int power = breath_power(*row);
    mpr(breath_message(*row, power));
    zap_bolt(row->zap, power, beam);
    start_recovery(ability);
    return true;
}
