// The brand of a landed blow, whoever strikes: elemental damage, poison, draining,
// vampiric healing, disruption, pain, distortion and the player's confusing touch.
#include <algorithm>

#include "combat/bolt.h"
#include "combat/melee_attack.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/place.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "monsters/monster_death.h"
#include "monsters/monster_name.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/damage.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/transformation_type.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// These values are matched against damage_brand in the same switch as SPWPN_STAFF_OF_OLGREB, so
// none may equal that constant. Numbers not listed do nothing there.
enum brand_number : int {
    brand_flaming = 1,
    brand_freezing = 2,
    brand_holy_wrath = 3,
    brand_electrocution = 4,
    brand_orc_slaying = 5,
    brand_venom = 6,
    brand_draining = 8,
    brand_vorpal = 10,
    brand_vampiricism = 13,
    brand_disruption = 14,
    brand_pain = 15,
    brand_distortion = 16,
    brand_confusion = 19,
};

constexpr int element_fire = 2;
constexpr int element_cold = 3;
constexpr int corpse_clean = 1;
constexpr int corpse_contaminated = 2;
constexpr int hunger_engorged = 8;
constexpr int hunger_full = 7;

bool is_player(const actor* who) { return who && who->actor_kind() == ACTOR_KIND_PLAYER; }

// A null weapon gives false, and the special number is compared only once the item is known to be
// a fixed artefact.
bool special_weapon(const item_record* weapon, int special) {
    return weapon && item_is_fixed_artefact(*weapon) && weapon->special == special;
}

}  // namespace

// A monster victim is handled entirely by drain_monster; the lines after it are for the player.
void melee_attack::draining_brand() {
    if (defender_monster) {
        drain_monster();
        return;
    }
    drain_experience(true);
    // Resistance widens the divisor: with damage_done 12, resistance 0 gives 1 to 6 extra damage
    // and resistance 1 gives 1 to 4.
    special_damage = random2(damage_done) / (defender->negative_energy_resistance() + 2) + 1;
    attacker->report_conduct(1, 2);
    obvious_effect = true;
}

namespace {

void vampiric_heal(melee_attack& attack) {
    if (is_player(attack.attacker))
        mpr("You feel better.");
    else if (attack.attacker_visible)
        mpr(attack.attacker->name(0) +
            (is_player(attack.defender) ? " draws strength from your injuries!" : " is healed."));
    const bool tooth = special_weapon(attack.weapon, SPWPN_VAMPIRES_TOOTH);
    // The tooth returns the full damage dealt; other weapons return 1 up to that amount. The
    // caller has already ruled out damage of zero or less.
    attack.attacker->heal(tooth ? attack.damage_done : random2(attack.damage_done) + 1, false);
    if (attack.attacker->current_hunger_state() != hunger_engorged)
        attack.attacker->change_hunger(-random2avg(59, 2), true);
    attack.attacker->report_conduct(1, 2);
}

// Needs a natural victim without resistance to negative energy, real damage and a wounded
// attacker, and then still fails one time in five. The roll comes last, so it is made only when
// everything else allows the effect.
void vampiricism(melee_attack& attack) {
    if (attack.defender->holiness() != MH_NATURAL || attack.defender->negative_energy_resistance() > 0 ||
        attack.damage_done <= 0 || attack.attacker->current_hp() == attack.attacker->maximum_hp() ||
        one_chance_in(5))
        return;
    attack.obvious_effect = true;
    // The defender_monster test matters beyond choosing the case: drink_blood dereferences that
    // pointer.
    const bool bat = is_player(attack.attacker) && you.species == SPECIES_VAMPIRE &&
                     you.attribute[ATTR_TRANSFORMATION] == TRAN_BAT && attack.defender_monster;
    if (bat)
        attack.drink_blood(30, 15, false);
    else
        vampiric_heal(attack);
}

// Both callers set special_damage before building this text, so the punctuation is asked for with
// the final damage in place.
std::string convulses(const melee_attack& attack) {
    return attack.defender->name(0) + " " + attack.defender->conjugate_verb("convulse") +
           attack.special_damage_punctuation();
}

}  // namespace

// Works on the player's own hit points and hunger, and requires defender_monster to be set.
// Healing and feeding are decided separately, so a drinker at full health can still feed; the
// conduct is reported in either case once the blood is drinkable.
void melee_attack::drink_blood(int clean_food, int contaminated_food, bool bat_form_cost) {
    const int corpse = monster_type_corpse_effect(defender_monster->type);
    if (corpse != corpse_clean && corpse != corpse_contaminated)
        return;
    mpr("You draw " + monster_name(*defender_monster, 1, false) + "'s blood!");
    if (you.hp < you.hp_max) {
        // Only this first roll is capped by experience level. With damage_done 10 at level 4 it
        // gives 1 to 4, and clean blood adds an uncapped 1 to 10, for 14 at most.
        int heal = std::min(random2(damage_done) + 1, static_cast<int>(you.experience_level));
        if (corpse == corpse_clean)
            heal += random2(damage_done) + 1;
        heal_player(heal);
        mpr("You feel better.");
    }
    if (you.hunger_state <= hunger_full) {
        int food = corpse == corpse_clean ? random2avg(59, 2) + clean_food : random2avg(29, 2) + contaminated_food;
        if (bat_form_cost && you.attribute[ATTR_TRANSFORMATION] == TRAN_BAT)
            food -= random2(16) + 5;
        add_nutrition(food, true);
    }
    god_conduct(conduct_drink_blood, random2(4) + 5);
}

// Fills special_damage, special_damage_message and obvious_effect for the blow, and returns true
// only if distortion banished the defender. The message is not cleared here, so text already in it
// counts as an obvious effect at the end.
bool melee_attack::apply_damage_brand() {
    special_damage = 0;
    obvious_effect = false;
    bool banished = false;
    switch (damage_brand) {
    case brand_flaming:
        elemental_special_damage(fire_resistance_against_weapon(defender->fire_resistance()),
                                 defender->made_of_ice() ? "melt" : "burn");
        // Exposure follows whatever damage the resistance left, even none.
        defender->expose_to_element(element_fire, 0);
        break;
    case brand_freezing:
        elemental_special_damage(defender->cold_resistance(), "freeze");
        defender->expose_to_element(element_cold, 0);
        break;
    case brand_holy_wrath:
        // With damage_done 10 the undead take 1 to 10 extra and demons 1 to 15, since random2(150)
        // / 10 + 1 peaks at 15. Other victims keep 0 and get no message.
        if (defender->holiness() == MH_UNDEAD)
            special_damage = random2(damage_done) + 1;
        else if (defender->holiness() == MH_DEMONIC)
            special_damage = random2(damage_done * 15) / 10 + 1;
        if (special_damage != 0 && defender_visible)
            special_damage_message = convulses(*this);
        break;
    case brand_electrocution:
        if (defender->is_airborne() || defender->electricity_resistance() > 0 || !one_chance_in(3))
            break;
        special_damage_message = is_player(defender) ? "You are electrocuted!" : "There is a sudden explosion of sparks!";
        // Gives 10 to 24, independent of the blow's own damage.
        special_damage = random2(15) + 10;
        break;
    case brand_orc_slaying:
        if (defender->as_monster_species() != MONS_ORC)
            break;
        special_damage = random2(damage_done) + 1;
        if (defender_visible)
            special_damage_message = convulses(*this);
        break;
    case brand_venom:
    case SPWPN_STAFF_OF_OLGREB:
        // Poisons three times in four. For a player victim the effect is obvious only if the
        // poison duration really rose, hence the value saved beforehand.
        if (!one_chance_in(4)) {
            const int before = is_player(defender) ? you.duration[DURATION_POISONED] : 0;
            flush_no_damage_message();
            defender->poison(attacker, 2);
            if (is_player(defender) && you.duration[DURATION_POISONED] > before)
                obvious_effect = true;
        }
        break;
    case brand_draining: draining_brand(); break;
    // With damage_done 10 this adds 1 to 5. No message is set, so a vorpal hit does not reveal the
    // weapon's brand.
    case brand_vorpal: special_damage = random2(damage_done) / 2 + 1; break;
    case brand_vampiricism: vampiricism(*this); break;
    case brand_disruption:
        // Only the undead are affected, two times in three.
        if (defender->holiness() != MH_UNDEAD || one_chance_in(3))
            break;
        if (defender_visible)
            special_damage_message = defender_monster ? defender->name(0) + " " + defender->conjugate_verb("shudder") + "."
                                                      : "You are blasted by holy energy!";
        special_damage += random2avg(damage_done * 3 + 1, 3);
        break;
    case brand_pain: {
        const int skill = attacker->skill_level(SKILL_NECROMANCY, false);
        // The chance grows with necromancy: 1 in 8 at skill 0, 4 in 8 at skill 3, certain from 7.
        // Damage runs from 0 to the skill, so the writhing message can appear with no extra
        // damage.
        if (defender->negative_energy_resistance() <= 0 && random2(8) <= skill) {
            if (defender_visible)
                special_damage_message = defender->name(0) + " " + defender->conjugate_verb("writhe") + " in agony.";
            special_damage += random2(skill + 1);
        }
        // Reported even when the victim resisted.
        attacker->report_conduct(1, 4);
        break;
    }
    case brand_distortion: banished = distortion_effect(); break;
    case brand_confusion:
        if (!defender_monster || !is_player(attacker))
            break;
        flush_no_damage_message();
        {
            // The victim is confused if its hit dice do not exceed the roll. With 10 hit dice that
            // is 20 chances in 30 for a natural monster and 12 in 22 for others.
            const int limit = defender->holiness() == MH_NATURAL ? random2(30) : random2(22);
            if (defender_monster->hit_dice <= limit) {
                bolt beam;
                beam.flavour = flav_confusion;
                beam.thrower = kill_you;
                enchant_monster_by_bolt(*defender_monster, beam);
            }
        }
        you.duration[DURATION_CONFUSING_TOUCH] -= dice_roll_sum(3, 5);
        // Held at 1 rather than 0, so this code never ends the touch itself.
        if (you.duration[DURATION_CONFUSING_TOUCH] <= 0)
            you.duration[DURATION_CONFUSING_TOUCH] = 1;
        break;
    default: break;
    }
    if (!special_damage_message.empty())
        obvious_effect = true;
    // Needs a visible attacker as well as an obvious effect; artefacts are left alone.
    if (obvious_effect && attacker_visible && weapon && !item_is_artefact(*weapon))
        set_ident_bits(*weapon, IFLAG_KIND_KNOWN);
    return banished;
}

namespace {

void distortion_flush(melee_attack& attack) {
    attack.flush_no_damage_message();
    if (attack.defender_visible)
        attack.obvious_effect = true;
}

}  // namespace

// Each roll is made only if the earlier ones failed. The odds come to 27 in 81 for light damage,
// 18 for heavy damage, 12 for a blink and 16 for a teleport; half of the remaining 8 banish,
// except in the Abyss, where none do. Blink frogs skip all this and may be healed instead.
bool melee_attack::distortion_effect() {
    if (defender_monster && defender_monster->type == MONS_BLINK_FROG) {
        if (one_chance_in(5)) {
            flush_no_damage_message();
            if (defender_visible)
                special_damage_message = defender->name(0) + " " + defender->conjugate_verb("bask") +
                                         " in the translocular energy.";
            defender->heal(random2avg(7, 2) + 1, true);
        }
        return false;
    }
    if (one_chance_in(3)) {
        if (defender_visible)
            special_damage_message = "Space bends around " + defender->name(1) + ".";
        special_damage += random2avg(7, 2) + 1;
        return false;
    }
    if (one_chance_in(3)) {
        if (defender_visible)
            special_damage_message = "Space warps horribly around " + defender->name(1) + "!";
        special_damage += random2avg(24, 2) + 3;
        return false;
    }
    if (one_chance_in(3)) {
        distortion_flush(*this);
        defender->blink();
        return false;
    }
    // This test is negated, unlike those above: two times in three it teleports.
    if (!one_chance_in(3)) {
        distortion_flush(*this);
        const bool new_area = one_chance_in(5);
        defender->teleport(coinflip(), new_area);
        return false;
    }
    if (you.level_type == LEVEL_ABYSS || !coinflip())
        return false;
    flush_no_damage_message();
    // A player victim's sight of the weapon is settled before banish() runs; this branch leaves
    // obvious_effect untouched.
    if (is_player(defender) && attacker_visible && weapon && !item_is_artefact(*weapon))
        set_ident_bits(*weapon, IFLAG_KIND_KNOWN);
    else if (defender_visible)
        obvious_effect = true;
    defender->banish(attacker_monster ? monster_name(*attacker_monster, 6, false) : attacker->name(6));
    return true;
}
