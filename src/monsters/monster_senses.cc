#include "monsters/monster_senses.h"

#include "core/number_helpers.h"
#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "world/player.h"

// TODO: items carried by monsters of item-use level 3 or more add their artefact properties,
// dragon armours and egos to these values, once monster items are built.

namespace {

constexpr int magic_immune = 5000;

bool ghost_like(const monsters& monster) {
    return (monster.type == MONS_PLAYER_GHOST || monster.type == MONS_PANDEMONIUM_LORD) && monster.ghost;
}

int ghost_field(const monsters& monster, int value) { return monster.ghost->values[value]; }

}  // namespace

int monster_res_fire(const monsters& monster) {
    if (ghost_like(monster))
        return ghost_field(monster, GVAL_RES_FIRE);
    const unsigned flags = monster_resist_flags(monster);
    if (flags & mr_res_fire_strong)
        return 3;
    if (flags & mr_res_fire)
        return 2;
    return (flags & mr_vul_fire) ? -1 : 0;
}

int monster_res_cold(const monsters& monster) {
    if (ghost_like(monster))
        return ghost_field(monster, GVAL_RES_COLD);
    const unsigned flags = monster_resist_flags(monster);
    if (flags & mr_res_cold)
        return 2;
    return (flags & mr_vul_cold) ? -1 : 0;
}

int monster_res_elec(const monsters& monster) {
    if (ghost_like(monster))
        return ghost_field(monster, GVAL_RES_ELEC);
    return (monster_resist_flags(monster) & mr_res_elec) ? 1 : 0;
}

int monster_res_poison(const monsters& monster) {
    const unsigned flags = monster_resist_flags(monster);
    return ((flags & mr_res_poison) ? 1 : 0) - ((flags & mr_vul_poison) ? 1 : 0);
}

int monster_res_negative_energy(const monsters& monster) {
    const int holiness = monster_holiness(monster);
    if ((holiness >= MH_UNDEAD && holiness <= MH_PLANT) || monster.type == MONS_SHADOW_DRAGON ||
            monster.type == MONS_DEATH_DRAKE)
        return 3;
    return 0;
}

int monster_flight_mode(const monsters& monster) {
    if (monster.type == MONS_PANDEMONIUM_LORD && monster.ghost && ghost_field(monster, GVAL_FLIES))
        return 1;
    return monster_type_flight_mode(monster.type);
}

int monster_magic_resistance(const monsters& monster) {
    const int value = monster_record_or_fallback(monster.type).magic_resistance;
    if (value == magic_immune)
        return magic_immune;
    return value < 0 ? -value * monster.hit_dice * 4 / 3 : value;
}

bool monster_is_magic_immune(const monsters& monster) { return monster_magic_resistance(monster) == magic_immune; }

bool monster_resists_magic(const monsters& monster, int power) {
    const int resistance = monster_magic_resistance(monster);
    if (resistance == magic_immune)
        return true;
    if (resistance <= 5 && coinflip())
        return false;
    power = diminishing_value(power, 30, 40, 100, 120);
    return random2(100) + random2(101) < resistance - power + 100;
}

bool monster_sees_invisible(const monsters& monster) {
    if (ghost_like(monster))
        return ghost_field(monster, GVAL_SEE_INVIS) != 0;
    return monster_type_flag(monster.type, mf_see_invisible);
}

bool monster_perceives_monster(const monsters& observer, const monsters& target) {
    return !monster_is_submerged(target) && (!target.is_invisible() || monster_sees_invisible(observer));
}

bool monster_sees_invisible_player(const monsters& monster) {
    const bool wading = you.is_swimming() || you.is_floundering();
    return !you.is_invisible() || wading || monster_sees_invisible(monster) || monster_has_keen_senses(monster);
}
