// The player's melee attack on a monster: the main blow, its verb and message, and the kill.
#include <algorithm>

#include "combat/melee_attack.h"
#include "core/number_helpers.h"
#include "core/random.h"
#include "describe/tutorial.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "magic/torment.h"
#include "monsters/monster_death.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_state.h"
#include "monsters/monster_wounds.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/natural_claws.h"
#include "player/player_elements.h"
#include "player/player_slaying.h"
#include "player/skills.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "religion/god_reactions.h"
#include "religion/orc_conversion.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int mev_attacked = 4;
constexpr int vampiric_brand = 13;
constexpr int wield_scythe_of_curses = 3;
constexpr int wield_sceptre_of_torment = 6;
constexpr int wield_sword_of_zonguldrok = 7;
// This value and the next share a variable with real weapon kinds in choose_attack_verb, so
// neither may equal a WPN_ number. One marks empty hands, the other a wielded item that is neither
// weapon nor staff.
constexpr int no_weapon_kind = 500;
constexpr int not_a_weapon_kind = 1000;

int form() { return you.attribute[ATTR_TRANSFORMATION]; }

struct verb_row {
    const char* light;
    const char* medium;
    const char* heavy;
};

// Three bands with edges at 18 and 36: 17 gives the light verb, 18 and 35 the medium one, 36 the
// heavy one. Negative damage lands in the light band.
const char* by_damage(const verb_row& row, int damage) {
    return damage < 18 ? row.light : damage < 36 ? row.medium : row.heavy;
}

// Writes a verb that suits the player's present shape and returns true. For a shape not listed it
// returns false and leaves verb untouched, so choose_attack_verb goes on to its own bare-handed
// verbs.
bool form_verb(int damage, int defender_size, std::string& verb) {
    switch (form()) {
    case TRAN_SPIDER:
    case TRAN_BAT: verb = by_damage({"bite", "bite", "maul"}, damage); return true;
    case TRAN_BLADE_HANDS: verb = by_damage({"slash", "slice", "shred"}, damage); return true;
    case TRAN_STATUE:
    case TRAN_LICH:
        if (claws_usable()) {
            verb = by_damage({"claw", "mangle", "eviscerate"}, damage);
            return true;
        }
        [[fallthrough]];
    case TRAN_ICE_BEAST: verb = by_damage({"punch", "pummel", "pummel"}, damage); return true;
    case TRAN_DRAGON:
    case TRAN_SERPENT_OF_HELL:
        // Below 36 the choice is between claw and bite, with the edge at 18. From 36 up the size
        // test comes before the coin flip, so a coin is tossed just for defenders smaller than 4.
        verb = damage < 36 ? by_damage({"claw", "bite", "maul"}, damage)
                           : (defender_size < 4 && coinflip() ? "trample on" : "maul");
        return true;
    case TRAN_AIR: verb = "buffet"; return true;
    default: return false;
    }
}

bool god_is_beogh_without_penance() { return you.religion == GOD_BEOGH && you.penance[GOD_BEOGH] == 0; }

}  // namespace

// Sets attack_verb, and verb_degree for the heaviest weapon blows; the damage is returned
// unchanged. A weak blow is dealt with first, then the player's shape if the hands are empty, then
// the weapon's damage flags. verb_degree is not cleared here, so a blow under 36 leaves it as it
// was.
int melee_attack::choose_attack_verb(int damage) {
    int wielded = no_weapon_kind;
    if (weapon && weapon->item_class == ICLASS_STAFF)
        wielded = WPN_QUARTERSTAFF;
    else if (weapon && weapon->item_class == ICLASS_WEAPON)
        wielded = weapon->kind;
    else if (weapon)
        wielded = not_a_weapon_kind;
    // Damage under 7, negative totals included, gets a plain verb whatever the weapon. A vampire
    // in bat form is let past, so with empty hands even a blow of 3 reads as a bite.
    if (damage < 7 && !(you.species == SPECIES_VAMPIRE && form() == TRAN_BAT)) {
        attack_verb = wielded == not_a_weapon_kind ? "clumsily bash" : "hit";
        return damage;
    }
    if (wielded == no_weapon_kind && form_verb(damage, defender->body_size(1, false), attack_verb))
        return damage;
    // With empty hands weapon is null, so flags becomes 0 without touching it.
    const int flags = wielded == no_weapon_kind ? 0 : weapon_damage_flags(*weapon);
    switch (flags) {
    case 1:
        if (damage < 18)
            attack_verb = one_chance_in(4) ? "thump" : "sock";
        else
            attack_verb = damage < 36 ? "bludgeon" : "crush";
        if (damage >= 36)
            verb_degree = " like a grape";
        break;
    case 2:
        attack_verb = by_damage({"slash", "slice", "open"}, damage);
        if (damage >= 36)
            verb_degree = " like a pillowcase";
        break;
    case 4:
        attack_verb = by_damage({"puncture", "impale", "spit"}, damage);
        if (damage >= 36)
            verb_degree = " like a pig";
        break;
    case 8: attack_verb = by_damage({"whack", "thrash", "thrash"}, damage); break;
    case 0:
        if (wielded == no_weapon_kind) {
            // All three bits of the mask must be set for claws; one or two of them still give the
            // punching verbs.
            const bool claws = (you.damage_type(0) & 0x7000) == 0x7000;
            attack_verb = claws ? by_damage({"claw", "mangle", "eviscerate"}, damage)
                                : by_damage({"punch", "pummel", "pummel"}, damage);
            break;
        }
        [[fallthrough]];
    default: attack_verb = "hit"; break;
    }
    return damage;
}

void melee_attack::announce_player_hit() {
    if (!verb_degree.empty() && verb_degree[0] != ' ')
        verb_degree = " " + verb_degree;
    mpr("You " + attack_verb + " " + defender->name(1) + verb_degree + attack_punctuation());
}

// Hits when to_hit reaches the evasion, and otherwise on one chance in 20. A sleeping or paralysed
// monster gets one further roll, which misses once in Stabbing + 10: one time in 10 at skill 0,
// one in 20 at skill 10.
bool melee_attack::player_hits_monster() {
    const monsters& monster = *defender_monster;
    if (to_hit >= monster.evasion || one_chance_in(20))
        return true;
    if (monster_is_paralysed(monster) || monster.behaviour == BEH_SLEEP)
        return !one_chance_in(you.skills[SKILL_STABBING] + 10);
    return false;
}

void melee_attack::apply_weapon_bonuses(int& damage) {
    if (!weapon || weapon->item_class != ICLASS_WEAPON)
        return;
    const int plus = weapon->plus2;
    // random2(n) gives 0 to n - 1, so +3 adds 0 to 3 and -3 takes 1 to 3: a penalty costs at least
    // a point while a bonus may give nothing.
    if (plus > 0)
        damage += random2(plus + 1);
    else if (plus < 0)
        damage -= random2(-plus) + 1;
    if (hand_half_bonus)
        damage += random2(3);
    const unsigned make = item_race_bits(*weapon);
    if (make == ISFLAG_DWARVEN && species_in_genus(GENPC_DWARVEN, you.species))
        damage += random2(3);
    if (make == ISFLAG_ORCISH && you.species == SPECIES_HILL_ORC) {
        if (god_is_beogh_without_penance()) {
            if (you.piety > 80 || coinflip())
                ++damage;
            // Piety counts up to 180, and 180 / 33 rounds to 5 or 6, which bounds the averaged
            // roll. At piety 99 the division is exact and the roll is random2avg(3, 2).
            damage += random2avg(divide_random_round(std::min<int>(you.piety, 180), 33), 2);
        }
        if (coinflip())
            ++damage;
    }
    if (you.species == SPECIES_DEMONSPAWN && is_demon_weapon(*weapon))
        damage += random2(3);
}

// Scales the damage by Stabbing divided by stab_bonus, so a lower stab_bonus means a stronger
// stab, and zero must not get here. Damage 20 with skill 10 and long blades: at stab_bonus 1 it
// becomes 20 * 15 / 10 = 30, then 30 * 22 / 12 = 55; at 3 it is 20 * 12 / 10 = 24, then 24 * 15 /
// 12 = 30.
int melee_attack::stab_damage(int damage) {
    const int s = you.skills[SKILL_STABBING];
    if (weapon_skill == SKILL_SHORT_BLADES) {
        int bonus = you.dex * (s + 1) / 5;
        // Short blades other than the dagger keep half the bonus. Dexterity 15 and skill 9 give 15
        // * 10 / 5 = 30 with a dagger, 15 without, before diminishing_value is applied.
        if (!(weapon && weapon->item_class == ICLASS_WEAPON && weapon->kind == WPN_DAGGER))
            bonus /= 2;
        damage += diminishing_value(bonus, 10, 10, 30, 30);
        damage = damage * (s / stab_bonus + 10) / 10;
    } else if (weapon_skill == SKILL_LONG_BLADES) {
        damage = damage * (s / (stab_bonus + 1) + 10) / 10;
    }
    return damage * (s / stab_bonus + 12) / 12;
}

// Announces a stab, trains Stabbing and multiplies the damage. Without a stab attempt it zeroes
// stab_bonus and alerts nearby monsters instead, and the damage passes through unchanged.
void melee_attack::apply_stab(int& damage) {
    if (stab_attempt) {
        const int bonus_roll = random2(6);
        const std::string name = defender->name(1);
        if (stab_bonus == 3)
            mpr(bonus_roll < 3 ? "You strike " + name + " from a blind spot!"
                               : "You catch " + name + " momentarily off-guard.");
        else if (stab_bonus == 2)
            mpr(bonus_roll < 4 ? "You catch " + name + " completely off-guard!" : "You strike " + name + " from behind!");
        else if (stab_bonus == 1)
            mpr(defender->name(0) + " fails to defend " + defender->pronoun(4) + ".");
        exercise_skill(SKILL_STABBING, random2avg(5, 4) + 1);
        if (defender->holiness() == MH_NATURAL || defender->holiness() == MH_HOLY)
            god_conduct(6, 4, defender_monster);
    } else {
        stab_bonus = 0;
        alert_nearby_monsters(40);
    }
    if (stab_bonus == 0)
        return;
    // The stab multiplies, so damage of 0 or less would gain nothing from it.
    damage = std::max(damage, 1);
    // A sleeper may also lose energy, down to 0 at the lowest. With Stabbing 10 and dexterity 20
    // the roll passes for 0 to 30, 31 times in 200, and takes 0 to 20 energy.
    if (defender_monster->behaviour == BEH_SLEEP && random2(200) <= you.skills[SKILL_STABBING] + you.dex)
        defender_monster->energy = std::max(defender_monster->energy - random2(you.dex + 1), 0);
    damage = stab_damage(damage);
}

// Builds damage_done from base_damage in an order that shapes the result: stats and water multiply
// before the slaying bonus is added, the roll comes before skills and weapon bonuses, and the stab
// before armour. Choosing the verb after armour makes the wording match what got through.
void melee_attack::player_damage() {
    base_damage = scale_damage_by_stat(base_damage);
    if (water_attack)
        base_damage *= 2;
    base_damage += slaying_bonus(false);
    // A base below 1 skips the roll, yet the later steps still run, so weapon bonuses or a stab
    // can bring the damage back above 0.
    if (base_damage < 1) {
        damage_done = 0;
    } else {
        // Rolled in a statement of its own because C++ does not fix which of two calls inside one
        // sum runs first. A base of 10 then gives 0 to 9, and 1 more a third of the time.
        const bool extra = one_chance_in(3);
        damage_done = random2(base_damage) + (extra ? 1 : 0);
    }
    damage_done = apply_might_and_hunger(apply_fighting_skill(apply_weapon_skill(damage_done), false));
    apply_weapon_bonuses(damage_done);
    // The chance in percent to learn the pluses equals the weapon skill: 12 in 100 at skill 12.
    // The flag is tested before the roll, so a weapon already known repeats no message.
    if (weapon && weapon->item_class == ICLASS_WEAPON && !item_is_launcher(*weapon) &&
        !item_has_flags(*weapon, IFLAG_PLUSES_KNOWN) && random2(100) < you.skills[weapon_skill]) {
        set_ident_bits(*weapon, IFLAG_PLUSES_KNOWN);
        mpr("You are wielding " + item_display_name(*weapon, DESC_NOCAP_A) + ".");
        more_prompt();
        you.wield_change = true;
    }
    apply_stab(damage_done);
    damage_done = apply_defender_ac(damage_done);
    choose_attack_verb(damage_done);
    damage_done = std::max(damage_done, 0);
}

// Finishes a monster that the main blow brought below 1 hit point. player_hit_effects runs before
// kill_monster because it still reads the defender's holiness. A true result makes player_melee
// return at once, without touching the monster again.
bool melee_attack::check_monster_killed() {
    if (defender_monster->hit_points >= 1)
        return false;
    player_hit_effects(true);
    if (defender_monster->type == MONS_GIANT_SPORE || defender_monster->type == MONS_BALL_LIGHTNING)
        mpr("You " + attack_verb + " " + defender->name(1) + ".");
    kill_monster(*defender_monster, kill_you, NO_MONSTER);
    return true;
}

// The brand starts its own special damage from nothing: the staff's discharge, paid for in
// magic, is kept and told first.
bool melee_attack::apply_staff_and_brand() {
    apply_staff_damage();
    // Saved before the brand runs, because both use special_damage and its message. With 9 from
    // the staff and 4 from the brand the total is 13.
    const int staff_damage = special_damage;
    const std::string staff_message = special_damage_message;
    special_damage_message.clear();
    // A true result ends the attack early, and the staff's saved damage and text are dropped.
    if (apply_damage_brand())
        return true;
    special_damage += staff_damage;
    if (!staff_message.empty())
        special_damage_message =
            special_damage_message.empty() ? staff_message : staff_message + " " + special_damage_message;
    return false;
}

void melee_attack::practise_after_blow() {
    const bool stationary = defender->is_stationary();
    // A stationary defender trains the weapon skill while that skill is 0 or 1 and not beyond;
    // Fighting follows the same limit, and then a roll of one in three.
    if (!(stationary && you.skills[weapon_skill] > 1))
        exercise_skill(weapon_skill);
    if (!(stationary && you.skills[SKILL_FIGHTING] > 1) && one_chance_in(3))
        exercise_skill(SKILL_FIGHTING);
}

// Returns health to the player after a killing blow, four times in five. Healing is 1 to
// damage_done, so 1 to 12 for a blow of 12. An early exit, as at full hit points, also skips the
// food and the god's reaction.
void melee_attack::vampiric_kill_healing() {
    if (defender->holiness() != MH_NATURAL || damage_done <= 0 || you.hp >= you.hp_max || one_chance_in(5))
        return;
    mpr("You feel better.");
    heal_player(random2(damage_done) + 1);
    if (you.hunger_state != 8)
        add_nutrition(random2avg(59, 2) + 30, true);
    god_conduct(1, 2);
}

// Runs the side effects of a hit. check_monster_killed calls it with true for a blow that killed,
// player_melee with false otherwise, so a main blow goes through it once. After a kill it stops at
// conduct and healing; a living monster goes on to the hydra, staff and brand steps. True tells
// player_melee that the attack is over.
bool melee_attack::player_hit_effects(bool killed) {
    if (defender->holiness() == MH_HOLY)
        god_conduct(killed ? 15 : 3, 1, defender_monster);
    if (special_wield == wield_sceptre_of_torment && coinflip()) {
        torment(torment_by_sceptre, you.grid_pos.x, you.grid_pos.y);
        god_conduct(2, 5);
    }
    if (special_wield == wield_sword_of_zonguldrok || special_wield == wield_scythe_of_curses)
        god_conduct(1, 3);
    if (weapon && weapon->item_class == ICLASS_WEAPON && is_demon_weapon(*weapon))
        god_conduct(2, 1);
    if (killed && damage_brand == vampiric_brand)
        vampiric_kill_healing();
    if (killed)
        return true;
    if (hydra_decapitation(damage_done, -1))
        return true;
    if (apply_staff_and_brand())
        return true;
    // The text of a harmless main blow was held back until here, since staff or brand may still
    // hurt.
    if (!no_damage_message.empty()) {
        if (special_damage < 1)
            mpr("You " + attack_verb + " " + defender->name(1) + ", but do no damage.");
        else
            flush_no_damage_message();
        no_damage_message.clear();
    }
    if (needs_message && !special_damage_message.empty())
        mpr(special_damage_message);
    // Staff and brand damage is dealt apart from the main blow, so death has to be checked again.
    special_damage = hurt_monster(*defender_monster, special_damage);
    if (defender_monster->hit_points < 1) {
        kill_monster(*defender_monster, kill_you, NO_MONSTER);
        return true;
    }
    return false;
}

// Returns false if the attack was cancelled or nothing hit. True may mean that the monster is
// already dead, since the kill paths return it too.
bool melee_attack::player_melee() {
    base_damage = weapon ? player_weapon_base_damage() : player_unarmed_base_damage();
    set_final_attack_delay();
    check_stab();
    if (cancel_attack)
        return false;
    // Remembered so that the extra attacks and the wound report are skipped if the defender is no
    // longer in the same place.
    const coord_def where = defender->position();
    if (!player_hits_monster()) {
        player_miss();
    } else {
        did_hit = true;
        if (tutorial_active())
            ++current_options.tutorial.tutorial_melee_count;
        player_damage();
        monsters& monster = *defender_monster;
        // Asked before the monster reacts to the attack and loses hit points, either of which
        // could change the answer; acted on further down if the monster lives.
        const bool beogh_convert = beogh_takes_sleeping_orc(monster);
        monster_react_event(monster, mev_attacked, FOE_PLAYER, 0, 0);
        // The result of hurt_monster replaces the rolled damage, and the messages, practice and
        // effects below go by it.
        if (damage_done != 0)
            damage_done = hurt_monster(monster, damage_done);
        if (damage_done < 1 && defender_visible)
            no_damage_message = "You " + attack_verb + " " + defender->name(1) + ".";
        else
            announce_player_hit();
        // Comes before the kill check, so that a killing blow trains too.
        if (damage_done != 0)
            practise_after_blow();
        if (check_monster_killed())
            return true;
        if (beogh_convert)
            beogh_convert_orc(monster, 1);
        if (monster_type_flag(monster.type, mf_acidic))
            acid_on_weapon_or_hands(5);
    }
    if (did_hit && player_hit_effects(false))
        return true;
    // Copied before the extra unarmed attacks, so the result does not depend on what they leave in
    // did_hit.
    const bool main_hit = did_hit;
    if (unarmed_ok && defender->position() == where && player_aux_unarmed())
        return true;
    const bool any_hit = main_hit || aux_hit;
    if (any_hit && defender->is_alive() && defender->position() == where)
        print_monster_wounds(*defender_monster);
    return any_hit;
}
