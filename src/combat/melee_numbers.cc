// The numbers of a melee attack: to-hit, damage and its multipliers, and the delay.
#include <algorithm>

#include "combat/melee_attack.h"
#include "combat/stat_weighting.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_attack.h"
#include "monsters/monster_enchantments.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/player_danger.h"
#include "player/player_equipment.h"
#include "player/player_resistances.h"
#include "player/player_slaying.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "religion/god_reactions.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int speed_brand = 9;

int skill(int which) { return you.skills[which]; }
int form() { return you.attribute[ATTR_TRANSFORMATION]; }
bool lasts(int duration) { return you.duration[duration] > 0; }
bool big_shield_bearer() {
    return you.species == SPECIES_OGRE || you.species == SPECIES_TROLL || you.species == SPECIES_OGRE_MAGE ||
           species_in_genus(GENPC_DRACONIAN, you.species);
}

// Accepts null, so one call covers both bare hands and held objects that are neither weapon nor
// staff.
bool weapon_or_staff(const item_record* item) {
    return item && (item->item_class == ICLASS_WEAPON || item->item_class == ICLASS_STAFF);
}

bool beogh_favours() { return you.religion == GOD_BEOGH && you.penance[GOD_BEOGH] == 0; }

}  // namespace

int melee_attack::heavy_armour_penalty(bool random) {
    int penalty = 0;
    const int shields = skill(SKILL_SHIELDS);
    if (const item_record* shield = player_shield()) {
        // A real attack draws 0 to 6, so Shields 6 or more avoids the penalty; the average
        // compares with 3, so Shields 3 is already enough there.
        if (shield->kind == ARM_SHIELD && shields < maybe_random(7, random))
            penalty = 1;
        else if (shield->kind == ARM_LARGE_SHIELD && big_shield_bearer())
            penalty += shields < maybe_random(13, random) ? 1 : 0;
        else if (shield->kind == ARM_LARGE_SHIELD)
            for (int i = 0; i < 3; ++i)
                if (shields < maybe_random(13, random))
                    penalty += maybe_random(3, random);
    }
    if (const item_record* body = player_equipped_item(EQ_BODY_ARMOUR)) {
        // The armour's property is negative when it hinders, so the sign is flipped: -5 becomes a
        // penalty of 5, while zero or a positive value gives none.
        const int evasion_penalty = -std::min(item_table_property(*body, 1), 0);
        if (evasion_penalty > 0 && maybe_random(skill(SKILL_ARMOUR), random) < evasion_penalty)
            penalty += maybe_random(evasion_penalty, random);
    }
    // An empty weapon slot multiplies the whole penalty, shield part included: 4 becomes 8 or 12
    // in a real attack and 10 in the average.
    if (!player_equipped_item(EQ_WEAPON))
        penalty = random ? penalty * (coinflip() ? 3 : 2) : penalty * 5 / 2;
    return penalty;
}

bool melee_attack::roll_can_do_unarmed(int penalty) {
    if (you.burden_state != 0)
        return false;
    // A skill of 20 always passes the first test. The second always passes at penalty 0 or 1, and
    // at penalty 9 in two cases out of ten.
    return random2(20) < skill(SKILL_UNARMED_COMBAT) && random2(penalty + 1) <= 1;
}

int melee_attack::player_stat_and_skill_to_hit(bool random) {
    int t = 15 + stat_to_hit_base() / 2;
    if (water_attack)
        t += 5;
    if (amulet_effect_active(AMU_INACCURACY, true))
        t -= 5;
    if (lasts(DURATION_INVISIBLE) && player_see_invisible(true) == 0)
        t -= 5;
    // The added 1 lets the roll reach the skill itself: Fighting 10 gives 0 to 10.
    t += maybe_random(skill(SKILL_FIGHTING) + 1, random);
    if (!weapon) {
        t += you.species == SPECIES_TROLL || you.species == SPECIES_GHOUL ? 4 : 2;
        return t + maybe_random(skill(SKILL_UNARMED_COMBAT) + 1, random);
    }
    // Fighting has already been counted above, so an item that uses it as its weapon skill does
    // not add it twice.
    if (weapon_skill != SKILL_FIGHTING) {
        // Only a real swing amuses: the screens' average must neither draw nor print.
        if (random && skill(weapon_skill) == 0 && player_in_danger())
            xom_react_to_interest(14);
        t += maybe_random(skill(weapon_skill) + 1, random);
    }
    return t;
}

int melee_attack::player_form_to_hit(int t, bool random) {
    if (lasts(DURATION_CONFUSING_TOUCH))
        t += maybe_random(you.dex, random);
    switch (form()) {
    case TRAN_BLADE_HANDS:
    case TRAN_BAT: return t + maybe_random(12, random);
    case TRAN_STATUE: return t + maybe_random(9, random);
    // The air form discards everything summed so far, so slaying and skill count for nothing.
    case TRAN_AIR: return 0;
    case TRAN_SPIDER:
    case TRAN_ICE_BEAST:
    case TRAN_DRAGON:
    case TRAN_LICH:
    case TRAN_SERPENT_OF_HELL: return t + maybe_random(10, random);
    default: return t;
    }
}

int melee_attack::player_to_hit(bool random) {
    // This order matters: the unarmed roll needs the penalty, and the hand-and-a-half bonus needs
    // the result of that roll. The stored penalty is read again by player_unarmed_delay and
    // player_miss, so to-hit has to be worked out before them.
    armour_penalty = heavy_armour_penalty(random);
    // The average for the screens draws nothing.
    can_do_unarmed = random && roll_can_do_unarmed(armour_penalty);
    // Needs a free off-hand, an uncursed one-handed weapon and no unarmed follow-up in this
    // attack. player_weapon_delay reads the flag as well.
    hand_half_bonus = unarmed_ok && !can_do_unarmed && !attacker_shield && weapon && !item_is_cursed(*weapon) &&
                      hands == 1;
    int t = player_stat_and_skill_to_hit(random);
    if (weapon && weapon->item_class == ICLASS_WEAPON) {
        t += weapon->plus + item_table_property(*weapon, 1);
        const unsigned make = item_race_bits(*weapon);
        if (make == ISFLAG_ELVEN && species_in_genus(GENPC_ELVEN, you.species))
            t += random && coinflip() ? 2 : 1;
        else if (make == ISFLAG_ORCISH && beogh_favours())
            t += 1;
    } else if (weapon && weapon->item_class == ICLASS_STAFF) {
        t += item_table_property(*weapon, 1);
    }
    // The sum so far is only the upper bound of a roll. With 30 before slaying, 2 from slaying,
    // hunger_state below 2 and a penalty of 4 it is 25, so 0 to 24 when rolled or 12 on average.
    // What is added below this line counts in full.
    t = maybe_random(t + slaying_bonus(true) - (you.hunger_state < 2 ? 3 : 0) - armour_penalty, random);
    if (hand_half_bonus)
        t += maybe_random(3, random);
    if (weapon && weapon_skill == SKILL_SHORT_BLADES && lasts(DURATION_BLADE_BOND)) {
        const int d = you.duration[DURATION_BLADE_BOND];
        t += 5 + (random ? random_successes(d, 10) : d / 2);
    }
    if (!weapon)
        t = player_form_to_hit(t, random);
    // Returning here means that a glowing monster's invisibility costs nothing. The screens'
    // average has no defender, so it never reaches this draw.
    if (defender_monster && defender_monster->is_glowing())
        return t + 2 + random2(8);
    if (defender_monster && defender_monster->is_invisible() && player_see_invisible(true) == 0)
        t -= 6;
    return t;
}

int melee_attack::monster_to_hit() {
    const monsters& monster = *attacker_monster;
    // With 8 hit dice a fighter gets 20 and any other monster 12, before the flat 18 or 23.
    int t = (monster_type_flag(monster.type, mf_fighter) ? 25 : 15) * monster.hit_dice / 10;
    t += water_attack ? 23 : 18;
    if (weapon && weapon->item_class == ICLASS_WEAPON)
        t += weapon->plus + item_table_property(*weapon, 1);
    if (monster.is_confused())
        t -= 5;
    if (ask_defender([](auto& d) { return d.is_glowing(); }))
        t += 2 + random2(8);
    // Scaled last, so it also cuts the weapon and glow bonuses: 38 becomes 24.
    if (ask_defender([](auto& d) { return d.is_invisible(); }) && !monster.sees_invisible())
        t = t * 65 / 100;
    return t;
}

int player_unarmed_base_damage() {
    // Confusing touch lowers only the base of the untransformed player, since the other forms
    // overwrite it. Claws and the species bonus count without gloves only, so two levels of claws
    // turn 3 into 7. Skill is added in every form, at a third for the bat.
    int damage = you.duration[DURATION_CONFUSING_TOUCH] > 0 ? 0 : 3;
    switch (form()) {
    case TRAN_SPIDER: damage = 5; break;
    case TRAN_BLADE_HANDS: damage = you.strength / 4 + you.dex / 4 + 12; break;
    case TRAN_STATUE: damage = you.strength + 12; break;
    case TRAN_ICE_BEAST: damage = 12; break;
    case TRAN_DRAGON:
    case TRAN_SERPENT_OF_HELL: damage = you.strength + 20; break;
    case TRAN_LICH: damage = 5; break;
    case TRAN_AIR: damage = 0; break;
    case TRAN_BAT: damage = you.species == SPECIES_VAMPIRE ? 2 : 1; break;
    default:
        if (!player_equipped_item(EQ_GLOVES))
            damage += (you.species == SPECIES_TROLL ? 5 : you.species == SPECIES_GHOUL ? 2 : 0) +
                      2 * you.mutation[MUT_CLAWS];
    }
    const int unarmed = you.skills[SKILL_UNARMED_COMBAT];
    return damage + (form() == TRAN_BAT ? unarmed / 3 : unarmed);
}

int melee_attack::player_weapon_base_damage() {
    if (!weapon_or_staff(weapon))
        return 0;
    int damage = item_table_property(*weapon, 0);
    // A shield leaves one hand for the quarterstaff, which halves its base damage, rounded down: 7
    // becomes 3.
    if (attacker_shield && weapon->item_class == ICLASS_WEAPON && weapon->kind == WPN_QUARTERSTAFF && hands == 1)
        damage /= 2;
    return damage;
}

int melee_attack::scale_damage_by_stat(int damage) {
    const int b = stat_to_damage_base();
    // A base of 9 to 11 leaves damage as it is. A base of 20 gives 78 to 94, so 10 damage can
    // become 12; a base of 4 gives 66 to 78, so it can drop to 8.
    int c = 78;
    if (b >= 12)
        c = 78 + random2(b - 11) * 2;
    else if (b <= 8)
        c = 78 - random2(9 - b) * 3;
    return damage * c / 78;
}

int melee_attack::apply_weapon_skill(int damage) {
    if (!weapon_or_staff(weapon))
        return damage;
    // The factor runs from 1 up to (25 + skill) / 25, so skill 15 turns 10 damage into 10 to 16.
    return damage * (random2(skill(weapon_skill) + 1) + 25) / 25;
}

int melee_attack::apply_fighting_skill(int damage, bool auxiliary) {
    // The larger base makes Fighting count for less in auxiliary blows: with skill 10, 12 damage
    // reaches at most 16 in a main blow but 15 in an auxiliary one.
    const int base = auxiliary ? 40 : 30;
    return damage * (base + random2(skill(SKILL_FIGHTING) + 1)) / base;
}

int melee_attack::apply_might_and_hunger(int damage) {
    // The test is for more than 1, so the last unit of the duration adds nothing.
    if (you.duration[DURATION_MIGHT] > 1)
        damage += random2(10) + 1;
    if (you.hunger_state <= 1 && you.species != SPECIES_VAMPIRE)
        damage -= random2(5);
    return damage;
}

int melee_attack::apply_defender_ac(int damage) {
    const int ac = defender_monster ? defender_monster->armour_class : 0;
    if (ac < 1)
        return damage;
    if (stab_bonus == 0)
        return damage - random2(ac + 1);
    // On a stab, skill first wears armour down. With Stabbing 12, stab_bonus 1 and armour 10, s
    // runs from 0 to 11: a draw of 4 leaves 0 to 6 to subtract, and 10 or more ignores the armour.
    // The division is safe from zero because that case returned above.
    const int s = random2(skill(SKILL_STABBING) / stab_bonus);
    return ac - s >= 1 ? damage - random2(ac - s + 1) : damage;
}

int melee_attack::monster_attack_damage(const monster_attack_record& attack) {
    int damage = 0;
    int potential = 0;
    if (weapon && weapon->item_class == ICLASS_WEAPON && !item_is_launcher(*weapon)) {
        const int p = item_table_property(*weapon, 0);
        // potential adds up the weapon's and the attack's nominal damage for the armour rule.
        // Enchantment, berserk and water change only damage, not potential.
        potential = p;
        damage += random2(p);
        if (item_race_bits(*weapon) == ISFLAG_ORCISH && monster_type_species(attacker_monster->type) == MONS_ORC &&
            coinflip())
            ++damage;
        // A negative enchantment is mirrored: -3 takes off 0 to 3, while +3 adds 0 to 2.
        damage += weapon->plus2 >= 0 ? random2(weapon->plus2) : -random2(1 - weapon->plus2);
        damage -= random2(3) + 1;
    }
    potential += attack.damage;
    damage += random2(attack.damage) + 1;
    // Berserk gives 150% and takes precedence, so the two states do not stack. Blood lust gives
    // 130% at degree 1 and 145% at degree 2.
    if (monster_has_enchantment(*attacker_monster, ench_berserk)) {
        damage = damage * 3 / 2;
    } else if (monster_has_enchantment(*attacker_monster, ench_blood_lust)) {
        const int degree = monster_get_enchantment(*attacker_monster, ench_blood_lust, ench_blood_lust).degree;
        damage = damage * (15 * degree + 115) / 100;
    }
    if (water_attack)
        damage *= 2;
    return monster_damage_after_ac(damage, potential);
}

int melee_attack::monster_damage_after_ac(int damage, int potential) {
    const int ac = ask_defender([](auto& d) { return d.current_ac(); });
    if (ac > 0) {
        int reduction = random2(ac + 1);
        const item_record* body = ask_defender([](auto& d) { return d.equipped_item(EQ_BODY_ARMOUR); });
        if (!ask_defender([](auto& d) { return d.has_light_armour(false); }) && body) {
            const int armour_skill = ask_defender([](auto& d) { return d.skill_level(SKILL_ARMOUR, false); });
            const int g = std::min(2 * (item_table_property(*body, 0) + armour_skill), 50);
            // Heavier body armour guarantees a minimum reduction. With g at 30, potential 20 and
            // armour class 12, the guarantee is 20 * 30 / 100 + 1 = 7, capped at 6 by half the
            // armour class; a higher random roll still stands.
            reduction = std::max(reduction, std::min(potential * g / 100 + 1, ac / 2));
        }
        damage -= reduction;
    }
    return std::max(damage, 0);
}

int melee_attack::player_unarmed_delay() {
    min_delay = 5;
    // A penalty of 0 always passes this draw, and a penalty of 3 passes one time in 4; otherwise
    // the delay stays at 10. Past it, skill 20 gives 10 - 4 = 6, or 5 as a bat, where the floor
    // holds.
    if (you.burden_state != 0 || !one_chance_in(armour_penalty + 1))
        return 10;
    const int unarmed = skill(SKILL_UNARMED_COMBAT);
    return std::max(form() == TRAN_BAT ? 10 - unarmed / 3 : 10 - unarmed / 5, 5);
}

int melee_attack::player_weapon_delay() {
    if (!weapon_or_staff(weapon))
        return 0;
    const int speed = item_table_property(*weapon, 2);
    int delay = speed - skill(weapon_skill) / 2;
    min_delay = speed / 2;
    if (weapon_skill == SKILL_SHORT_BLADES)
        min_delay = std::min(min_delay, 5);
    // These caps only lower the floor: a two-handed weapon of speed 18 would stop at 9 but may go
    // down to 7. The floor never drops below 3.
    if (hands == 2 || hand_half_bonus)
        min_delay = std::min(min_delay, 7);
    if (min_delay <= 2)
        min_delay = 3;
    if (hand_half_bonus && delay > 10)
        --delay;
    delay = std::max(delay, min_delay);
    // Halved after the floor was applied, so the speed brand can go below min_delay: 7 becomes 4.
    if (weapon->item_class == ICLASS_WEAPON && damage_brand == speed_brand)
        delay = (delay + 1) / 2;
    return delay;
}

int melee_attack::apply_shield_delay(int delay) {
    const item_record* shield = player_shield();
    if (!shield || shield->kind == ARM_BUCKLER)
        return delay;
    const int shields = skill(SKILL_SHIELDS);
    // The two tests are separate, so a large shield can cost 2. Shields 20 always passes the lower
    // test, and 27 passes both.
    if (shield->kind == ARM_LARGE_SHIELD && shields <= 10 + random2(17))
        ++delay;
    if (shields <= 3 + random2(17))
        ++delay;
    return delay;
}

void melee_attack::set_final_attack_delay() {
    final_attack_delay = std::max(apply_shield_delay(weapon ? player_weapon_delay() : player_unarmed_delay()), 3);
    // A delay of 10 leaves the turn's time unchanged and 7 cuts it to seven tenths. Existing
    // time_taken is scaled, not replaced, so calling this twice would apply the delay twice.
    you.time_taken = std::max(you.time_taken * final_attack_delay / 10, 1);
}

void melee_attack::load_monster_attack_weapon(const monster_attack_record& attack) {
    // The held item is looked up once for both.
    item_record* held = attacker_monster->weapon(attack_number);
    // Only attack type 1 strikes with the held item; for a bite or a claw weapon becomes null, so
    // its damage and name drop out. The brand is loaded whatever the type.
    weapon = attack.type == 1 ? held : nullptr;
    damage_brand = monster_held_item_brand(held);
}

int melee_attack::monster_weapon_delay() const {
    return weapon && weapon->item_class == ICLASS_WEAPON ? item_table_property(*weapon, 2) : 0;
}
