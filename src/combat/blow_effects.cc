// What a landed melee blow does to its defender beyond the damage: elements scaled by
// resistance, acid, stings and poison, draining, auras that repel, bursting attackers and the
// defender's practice of Dodging and Armour.
#include <algorithm>

#include "combat/melee_attack.h"
#include "core/random.h"
#include "core/text_helpers.h"
#include "items/item_properties.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_senses.h"
#include "names/skill_names.h"
#include "player/player_elements.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"

namespace {

// These repeat values 15 to 18 of the enum in attack_flavours.cc, whose switch sends just those
// four to poison_from_attack; the two sets must agree.
constexpr int flavour_weak_poison = 15;
constexpr int flavour_strong_poison = 16;
constexpr int flavour_medium_poison = 17;
constexpr int flavour_nasty_poison = 18;
constexpr int attack_type_bite = 2;
constexpr int attack_type_sting = 3;
constexpr int body_armour_slot = 6;

// Strength is 1 for the weak kind, 2 for the strong, 1 to 3 for the medium and 3 to 11 for the
// nasty one, so the names don't rank them.
int poison_strength(int flavour) {
    switch (flavour) {
    case flavour_strong_poison: return 2;
    case flavour_medium_poison: return 1 + random2(3);
    case flavour_nasty_poison: return 1 + dice_roll_sum(2, 5);
    default: return 1;
    }
}

// A strong poison takes without a roll. Otherwise a blow of 2 or more poisons about 29 times in
// 100 for the weak kind (1/20 + 19/20 x 1/4) and 38 for the others; a lesser blow has only the
// first roll.
bool poison_takes(int flavour, int damage_done) {
    if (flavour == flavour_strong_poison)
        return true;
    if (one_chance_in(flavour == flavour_weak_poison ? 20 : 15))
        return true;
    return damage_done > 1 && one_chance_in(flavour == flavour_weak_poison ? 4 : 3);
}

}  // namespace

// The two defenders differ: any positive level saves a monster outright, while the player's share
// is divided by the level squared plus one, so 20 becomes 10, 4 and 2 at levels 1, 2 and 3. A
// negative level doubles it for both.
int melee_attack::scale_by_resistance(int resistance, int damage) const {
    // A level beyond those any defender reports acts as the nearest one (the player reports
    // electricity at twice its level, so 6 is the highest).
    resistance = std::clamp(resistance, -1, 6);
    int scaled = damage;
    if (resistance > 0)
        scaled = defender_monster ? 0 : damage / (resistance * resistance + 1);
    else if (resistance < 0)
        scaled = 2 * damage;
    return std::max(scaled, 0);
}

// The sword takes one level off, so under scale_by_resistance a monster at 1 drops to 0 and burns
// in full, and one at 0 takes double.
int melee_attack::fire_resistance_against_weapon(int resistance) const {
    const bool cerebov = weapon && item_is_fixed_artefact(*weapon) && weapon->special == SPWPN_SWORD_OF_CEREBOV;
    return cerebov ? resistance - 1 : resistance;
}

std::string melee_attack::special_damage_punctuation() const { return special_damage < 6 ? "." : "!"; }

void melee_attack::elemental_special_damage(int resistance, const std::string& verb) {
    // A blow of 10 gives 1 to 5 before resistance. The message is stored, not printed, and an
    // empty verb leaves the stored one as it was.
    special_damage = scale_by_resistance(resistance, random2(damage_done) / 2 + 1);
    if (special_damage > 0 && !verb.empty() && needs_message)
        special_damage_message = attacker_name(0) + " " + attacker->conjugate_verb(verb) + " " + defender_name(1) +
                                 special_damage_punctuation();
}

void melee_attack::acid_splash(int strength) {
    if (defender_monster) {
        acid_splash_monster();
        return;
    }
    mpr("You are splashed with acid!");
    splash_player_with_acid(strength);
}

void melee_attack::acid_splash_monster() {
    special_damage += dice_roll_sum(2, 4);
    if (defender_visible)
        mpr(defender->name(0) + " is splashed with acid.");
}

void melee_attack::sting_paralyse_or_slow() {
    if ((attacker_monster && attacker_monster->type == MONS_RED_WASP) || one_chance_in(3))
        defender->poison(attacker, coinflip() ? 2 : 1);
    // chance is a divisor, so a larger one means rarer paralysis: a yellow wasp's harder sting
    // goes from 1 in 3 to 1 in 6. A defender without poison resistance is slowed whenever it isn't
    // paralysed.
    int chance = damage_done > 4 ? 3 : 20;
    if (attacker_monster && attacker_monster->type == MONS_YELLOW_WASP)
        chance += 3;
    if (defender->poison_resistance() <= 0) {
        if (one_chance_in(chance))
            defender->paralyse(dice_roll_sum(1, 3));
        else
            defender->slow_down(dice_roll_sum(1, 3));
    }
}

void melee_attack::poison_from_attack(const monster_attack_record& attack) {
    if (ask_defender([](auto& d) { return d.poison_resistance(); }) > 0 || !poison_takes(attack.flavour, damage_done))
        return;
    if (needs_message) {
        const bool bite_or_sting = attack.type == attack_type_bite || attack.type == attack_type_sting;
        // A player bitten or stung by something unseen gets no message, yet is poisoned below all
        // the same.
        if (!defender_monster && bite_or_sting) {
            if (attacker_visible)
                mpr(possessive_name(attacker->name(0)) + " " + attack_type_verb(attack.type) + " was poisonous!");
        } else {
            mpr(attacker_name(0) + " poisons " + defender_name(1) + "!");
        }
    }
    const int strength = poison_strength(attack.flavour);
    ask_defender([&](auto& d) { d.poison(attacker, strength); });
}

void melee_attack::drain_monster() {
    if (defender->negative_energy_resistance() >= 1 || one_chance_in(3))
        return;
    monsters& monster = *defender_monster;
    if (defender_visible)
        special_damage_message = attacker_name(0) + " " + attacker->conjugate_verb("drain") + " " + defender_name(1) + "!";
    if (one_chance_in(5)) {
        --monster.hit_dice;
        monster.experience = 0;
    }
    // Maximum and current lose separate rolls of 2 to 4. From 10 of 10, losing 4 and 2 leaves a
    // maximum of 6 and 8 points, which the cap below brings to 6.
    monster.max_hit_points -= 2 + random2(3);
    monster.hit_points -= 2 + random2(3);
    // A maximum drained to 0 or below leaves no hit points: the blow's death check sees it.
    monster.hit_points = std::min(monster.hit_points, monster.max_hit_points);
    if (monster.hit_dice < 1)
        monster.hit_points = 0;
    special_damage = random2(damage_done) / 2 + 1;
    attacker->report_conduct(1, 2);
}

// For monster attackers only. True means the blow is turned aside. The ward is tried when the holy
// aura didn't repel, and only against a monster with ench_abjuration; either can be resisted.
bool melee_attack::repelled_by_aura() {
    const int holy = ask_defender([](auto& d) { return d.holy_aura_strength(); });
    if (holy > 0 && attacker_monster->holiness() == MH_UNDEAD && !monster_resists_magic(*attacker_monster, holy)) {
        if (needs_message)
            mpr(attacker_name(0) + " tries to attack " + defender_name(1) + ", but is repelled by " +
                (defender_visible ? defender->pronoun(3) : anonymous_pronoun(3)) + " holy aura.");
        return true;
    }
    const int ward = ask_defender([](auto& d) { return d.warding_strength(); });
    if (ward > 0 && monster_has_enchantment(*attacker_monster, ench_abjuration) &&
        !monster_resists_magic(*attacker_monster, ward)) {
        if (needs_message)
            mpr(attacker_name(0) + " tries to attack " + defender_name(1) + ", but flinches away.");
        return true;
    }
    return false;
}

bool melee_attack::attacker_explodes() {
    if (!attacker_monster ||
        (attacker_monster->type != MONS_GIANT_SPORE && attacker_monster->type != MONS_BALL_LIGHTNING))
        return false;
    // Leaves the attacker dead and reports it; no blast is made here.
    attacker_monster->hit_points = -1;
    return true;
}

void melee_attack::defender_dodging_practice() {
    if (ask_defender([](auto& d) { return d.has_light_armour(true); }) && attacker_visible && one_chance_in(3)) {
        perceived_attack = true;
        ask_defender([](auto& d) { d.train_skill(SKILL_DODGING, 1); });
    }
}

void melee_attack::defender_armour_practice() {
    item_record* armour = ask_defender([](auto& d) { return d.equipped_item(body_armour_slot); });
    if (ask_defender([](auto& d) { return d.has_light_armour(false); }) || !armour)
        return;
    // Heavier armour teaches more often: at mass 200, 201 of 1000 rolls pass, and the flip halves
    // that to about 1 in 10. From 999 up only the flip matters.
    if (coinflip() && random2(1000) <= item_unit_mass(*armour)) {
        const int amount = coinflip() ? 2 : 1;
        ask_defender([=](auto& d) { d.train_skill(SKILL_ARMOUR, amount); });
    }
}
