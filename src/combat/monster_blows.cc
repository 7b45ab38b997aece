// A monster's sequence of blows: up to four, one per attack of its type (a hydra one per
// head), stopping when the defender dies or moves.
#include "combat/melee_attack.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "monsters/monster_attack.h"
#include "monsters/monster_items.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int attack_type_ranged = 10;
constexpr int speed_brand = 9;

void charge_weapon_speed_energy(monsters& monster, int delay, int attack_number) {
    if (delay <= 0 || attack_number > 1)
        return;
    const int e = attack_number == 0 ? delay : (delay + 20) / 3;
    monster.energy -= (e - 10) / 2;
}

}  // namespace

bool melee_hit_test(int to_hit, int evasion) {
    if (to_hit >= 1500)
        return true;
    if (random2(1000) < 50)
        return coinflip();
    const int roll = random2(to_hit + 1);
    return roll >= random2avg(2 * evasion, 2);
}

bool melee_attack::monster_attack_opening() {
    if (attacker != defender) {
        if (attacker_explodes()) {
            perceived_attack = did_hit = true;
            return true;
        }
        if (repelled_by_aura()) {
            perceived_attack = true;
            return false;
        }
    }
    monster_attack_blows();
    return did_hit;
}

// A monster defender is asked through its own type, which the compiler calls directly.
bool melee_attack::defender_stays(const coord_def& start) const {
    return ask_defender([&](auto& d) { return d.is_alive() && d.position() == start; });
}

bool melee_attack::blow_hits_defender() {
    const int evasion = ask_defender([&](auto& d) { return d.evasion_against(attacker); });
    return attacker == defender || melee_hit_test(to_hit, evasion);
}

// Whether the damage kills a monster is known before it is dealt: its death may refill the
// slot at once (a spirit rising from the corpse), and nothing of the slot is read after.
bool melee_attack::deal_blow_damage(int amount) {
    const bool lethal = defender_monster && (defender_monster->hit_points - amount < 1 || defender_monster->hit_dice < 1);
    ask_defender([&](auto& d) { d.take_damage(attacker, amount); });
    defender_dead = lethal || (!defender_monster && !defender->is_alive());
    return defender_dead;
}

// Only a hydra's heads read the damage type. Asking for it fetches the monster's attack again,
// which draws when the flavour is random (as the blow's own fetch did), so it is skipped only
// where that draws nothing.
int melee_attack::blow_damage_type(bool flavour_drawn) {
    const bool hydra_defender = defender_monster && defender_monster->type == MONS_HYDRA;
    if (!hydra_defender && !flavour_drawn)
        return 0;
    return attacker->damage_type(attack_number);
}

void melee_attack::one_monster_blow(const monster_attack_record& attack, bool flavour_drawn) {
    damage_done = 0;
    load_monster_attack_weapon(attack);
    to_hit = monster_to_hit();
    final_attack_delay = monster_weapon_delay();
    if (damage_brand == speed_brand)
        final_attack_delay = final_attack_delay / 2 + 1;
    charge_weapon_speed_energy(*attacker_monster, final_attack_delay, attack_number);
    if (attacker != defender && shield_blocks_attack(true)) {
        perceived_attack = did_hit = true;
        return;
    }
    if (attacker != defender)
        defender_dodging_practice();
    if (blow_hits_defender()) {
        did_hit = perceived_attack = true;
        damage_done = monster_attack_damage(attack);
    } else {
        perceived_attack = perceived_attack || attacker_visible;
        if (needs_message)
            mpr(attacker_name(0) + " misses " + defender_name_or_self() + ".");
        return;
    }
    if (damage_done <= 0) {
        announce_no_damage(attack);
        return;
    }
    announce_monster_hit(attack);
    defender_armour_practice();
    if (hydra_decapitation(damage_done, blow_damage_type(flavour_drawn)))
        return;
    special_damage = 0;
    special_damage_message.clear();
    if (attacker != defender)
        apply_attack_flavour(attack);
    print_special_damage_message();
    // An unbranded blow has nothing more to do: the brand's step would only clear its own marks.
    if (deal_blow_damage(damage_done + special_damage) || attacker == defender || damage_brand == SPWPN_NORMAL)
        return;
    special_damage = 0;
    special_damage_message.clear();
    apply_damage_brand();
    print_special_damage_message();
    if (special_damage > 0)
        deal_blow_damage(special_damage);
}

void melee_attack::monster_attack_blows() {
    const int blows = attacker_monster->type == MONS_HYDRA ? attacker_monster->number : 4;
    const coord_def start = ask_defender([](auto& d) { return d.position(); });
    monster_swap_weapons(*attacker_monster);
    for (attack_number = 0; attack_number < blows; ++attack_number) {
        // Both ends draw nothing; the end of the attacks is the cheaper to see.
        if (attack_number > 0 && (attacker == defender || monster_attack_is_blank(*attacker_monster, attack_number)))
            break;
        if (defender_dead || !defender_stays(start))
            break;
        bool flavour_drawn = false;
        const monster_attack_record attack = get_monster_attack(*attacker_monster, attack_number, flavour_drawn);
        if (attack.type == 0)
            break;
        if (attack.type == attack_type_ranged)
            continue;
        one_monster_blow(attack, flavour_drawn);
    }
}
