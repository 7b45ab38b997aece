// The flavour of a monster's landed blow: the harm it adds to the damage, drawn in a fixed
// order (an "or" draws its second roll only when the first fails, an "and" only when it holds).
#include "combat/melee_attack.h"
#include "core/random.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// These numbers are matched against the flavour in a monster's attack record. The gaps matter: 16
// and 17 are reached in the switch below as flavour_poison + 1 and + 2, while 13 and 22 have no
// case and add nothing.
enum attack_flavour : int {
    flavour_acid = 1,
    flavour_blink = 2,
    flavour_cold = 3,
    flavour_confuse = 4,
    flavour_disease = 5,
    flavour_drain_dex = 6,
    flavour_drain_str = 7,
    flavour_drain_xp = 8,
    flavour_elec = 9,
    flavour_fire = 10,
    flavour_hunger = 11,
    flavour_mutate = 12,
    flavour_paralyse = 14,
    flavour_poison = 15,
    flavour_poison_nasty = 18,
    flavour_poison_str = 19,
    flavour_rot = 20,
    flavour_vampiric = 21,
    flavour_distort = 23,
    flavour_rage = 24,
};

constexpr int attack_type_spores = 4;
constexpr int element_fire = 2;

bool is_player(const actor* who) { return who->actor_kind() == ACTOR_KIND_PLAYER; }

}  // namespace

namespace {

void acid_flavour(melee_attack& a) {
    // Only the worm's acid also poisons, at strength 2 to 5, and a resistance of 1 stops that
    // part. The splash follows either way; its 3 counts only against the player, as acid_splash
    // takes another path for a monster.
    if (a.attacker_monster->type == MONS_SPINY_WORM && a.defender->poison_resistance() < 1)
        a.defender->poison(a.attacker, random2(4) + 2);
    a.acid_splash(3);
}

void blink_flavour(melee_attack& a) {
    if (!one_chance_in(3))
        return;
    if (a.attacker_visible)
        mpr(a.attacker->name(0) + " " + a.attacker->conjugate_verb("blink") + "!");
    a.attacker->blink();
}

void cold_flavour(melee_attack& a, int hd) {
    // With 5 hit dice the raw figure is 5 to 14. scale_by_resistance brings it to 0 for a monster
    // with any cold resistance, and the message is then left out.
    a.special_damage = a.scale_by_resistance(a.defender->cold_resistance(), hd + random2(2 * hd));
    if (a.needs_message && a.special_damage != 0)
        mpr(a.attacker_name(0) + " " + a.attacker->conjugate_verb("freeze") + " " + a.defender_name(1) + "!");
}

// The confusion lasts by the hit dice the spores have left.
void confusion_flavour(melee_attack& a, const monster_attack_record& attack) {
    if (attack.type == attack_type_spores) {
        if (a.defender->poison_resistance() > 0)
            return;
        // A puff that isn't resisted costs the spores a hit die, and losing the last leaves them
        // at -1 hit points. The confusion below can still take hold and reads the lowered count:
        // from 1 die down to 0 it lasts random2(3) + 1, so 1 to 3.
        if (--a.attacker_monster->hit_dice < 1)
            a.attacker_monster->hit_points = -1;
        if (a.defender_visible)
            mpr(a.defender->name(0) + " " + a.defender->conjugate_verb("are") + " engulfed in a cloud of spores!");
    }
    // Other attack types start here, with no poison check and no cost in dice. A blow of 3 or more
    // confuses 4 times in 10 (1/10 + 9/10 x 1/3), a weaker one 1 in 10.
    if (one_chance_in(10) || (a.damage_done >= 3 && one_chance_in(3)))
        a.defender->confuse(random2(a.attacker_monster->hit_dice + 3) + 1);
}

void stat_drain_flavour(melee_attack& a, int stat) {
    // random2(4) gives 0 to 3, so resistance 0 lets three drains in four through, 3 blocks them
    // all and a negative level blocks none.
    if ((one_chance_in(20) || (a.damage_done >= 1 && one_chance_in(3))) &&
        random2(4) > a.defender->negative_energy_resistance())
        a.defender->reduce_stat(stat, 1);
}

void experience_drain_flavour(melee_attack& a, const monster_attack_record& attack) {
    if (a.attacker_monster->type == MONS_SPECTRAL_THING && coinflip())
        return;
    if (one_chance_in(30) || (a.damage_done >= 6 && coinflip()) || (attack.damage == 0 && !one_chance_in(3)))
        a.draining_brand();
}

void electricity_flavour(melee_attack& a, int hd) {
    a.special_damage = a.scale_by_resistance(a.defender->electricity_resistance(), hd + random2(hd / 2));
    // The cut comes after resistance and multiplies before dividing: 11 becomes 22 / 3 = 7. A
    // result of 1 falls to 0, which also silences the message.
    if (a.defender->is_airborne())
        a.special_damage = a.special_damage * 2 / 3;
    if (a.needs_message && a.special_damage != 0)
        mpr(a.attacker_name(0) + " " + a.attacker->conjugate_verb("shock") + " " + a.defender_name(1) +
            a.special_damage_punctuation());
}

void fire_flavour(melee_attack& a, int hd) {
    // The vortex spends itself on the blow. Its hit dice were passed in by value, so the flames
    // are still worked out in full.
    if (a.attacker_monster->type == MONS_FIRE_VORTEX)
        a.attacker_monster->hit_points = -10;
    a.special_damage = a.scale_by_resistance(a.defender->fire_resistance(), hd + random2(hd));
    if (a.needs_message && a.special_damage != 0)
        mpr(a.defender_name(0) + " " + a.defender->conjugate_verb("are") + " engulfed in flames" +
            a.special_damage_punctuation());
    // Exposure doesn't depend on the damage: it happens even when resistance brought that to 0.
    a.defender->expose_to_element(element_fire, 2);
}

void hunger_flavour(melee_attack& a) {
    if (a.defender->holiness() == MH_UNDEAD)
        return;
    if (one_chance_in(20) || (a.damage_done >= 1 && coinflip()))
        a.defender->change_hunger(400, false);
}

void poison_and_strength_flavour(melee_attack& a) {
    if (a.defender->poison_resistance() >= 1)
        return;
    a.defender->poison(a.attacker, dice_roll_sum(1, 3));
    if (one_chance_in(4))
        a.defender->reduce_stat(STAT_STRENGTH, 1);
}

void rot_flavour(melee_attack& a) {
    if (one_chance_in(20) || (a.damage_done >= 3 && one_chance_in(3)))
        a.defender->rot(a.attacker, random2(3) + 2, a.damage_done > 5 ? 1 : 0);
}

void vampiric_flavour(melee_attack& a) {
    // At resistance 1 the drain fails one time in three, at 2 two in three, at 3 always. An
    // attacker at full health stops here too, so neither the healing nor the rot below happens.
    if (random2(3) < a.defender->negative_energy_resistance() ||
        a.attacker->current_hp() == a.attacker->maximum_hp())
        return;
    const int heal = random2(a.damage_done) + 1;
    a.attacker->heal(heal, coinflip());
    if (a.needs_message)
        mpr(a.attacker_name(0) + " " + a.attacker->conjugate_verb("draw") + " strength from " + a.defender_name(7) +
            " injuries!");
    if (!one_chance_in(20) && !(a.damage_done >= 7 && one_chance_in(3)))
        return;
    if (is_player(a.defender))
        mpr("You feel less resilient.");
    a.defender->rot(a.attacker, 0, coinflip() ? 2 : 1);
}

void rage_flavour(melee_attack& a) {
    if (!one_chance_in(3) || !a.defender->berserk_possible())
        return;
    if (a.needs_message)
        mpr(a.attacker_name(0) + " " + a.attacker->conjugate_verb("infuriate") + " " + a.defender_name(1) + "!");
    a.defender->become_berserk(false);
}

}  // namespace

void melee_attack::apply_attack_flavour(const monster_attack_record& attack) {
    const int hd = attacker_monster->hit_dice;
    switch (attack.flavour) {
    case flavour_acid: acid_flavour(*this); break;
    case flavour_blink: blink_flavour(*this); break;
    case flavour_cold: cold_flavour(*this, hd); break;
    case flavour_confuse: confusion_flavour(*this, attack); break;
    case flavour_disease: defender->sicken(random2(100) + 50); break;
    case flavour_drain_dex: stat_drain_flavour(*this, STAT_DEXTERITY); break;
    case flavour_drain_str: stat_drain_flavour(*this, STAT_STRENGTH); break;
    case flavour_drain_xp: experience_drain_flavour(*this, attack); break;
    case flavour_elec: electricity_flavour(*this, hd); break;
    case flavour_fire: fire_flavour(*this, hd); break;
    case flavour_hunger: hunger_flavour(*this); break;
    case flavour_mutate:
        if (one_chance_in(4))
            defender->mutate();
        break;
    case flavour_paralyse: sting_paralyse_or_slow(); break;
    // 15 to 18 share one handler, which reads the flavour again from the record to set the odds
    // and the strength.
    case flavour_poison:
    case flavour_poison + 1:
    case flavour_poison + 2:
    case flavour_poison_nasty: poison_from_attack(attack); break;
    case flavour_poison_str: poison_and_strength_flavour(*this); break;
    case flavour_rot: rot_flavour(*this); break;
    case flavour_vampiric: vampiric_flavour(*this); break;
    case flavour_distort: distortion_effect(); break;
    case flavour_rage: rage_flavour(*this); break;
    default: break;
    }
}
