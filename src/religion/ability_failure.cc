/*
 * Turns an ability number and the player's current state into a failure percentage.
 * ability_failure_chance first asks is_perfect_ability, then takes the raw value from
 * god_ability_failure, which passes numbers it does not list to body_ability_failure, and last
 * clamps the result. The formulas read things such as level, skills, piety and mutations from the
 * shared player object and change nothing, so a stored result goes stale when one of those
 * changes.
 */
#include "religion/ability_failure.h"

#include <algorithm>

#include "names/ability_type.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

int xl() { return you.experience_level; }
int piety() { return you.piety; }
int inv() { return you.skills[SKILL_INVOCATIONS]; }
int evo() { return you.skills[SKILL_EVOCATIONS]; }
int mut(int which) { return you.mutation[which]; }
int dragon_bonus() { return you.attribute[ATTR_TRANSFORMATION] == TRAN_DRAGON ? 20 : 0; }

// The troll test comes first, and a species gets one reduction at most. With Evocations 5 a troll
// has 50 - 10 - 30 = 10 and a hill orc 50 - 10 - 10 = 30.
int berserk_rage_failure() {
    int fail = 50 - 2 * evo();
    if (you.species == SPECIES_TROLL)
        fail -= 30;
    else if (species_in_genus(GENPC_DWARVEN, you.species) || you.species == SPECIES_HILL_ORC ||
             you.species == SPECIES_OGRE)
        fail -= 10;
    return fail;
}

// The species, mutation, form and item abilities; -1 for any other.
int body_ability_failure(int ability) {
    switch (ability) {
    // At level 5 with one level of the mutation a naga gets 20 - 10 - 5 = 5, others 40 - 10 - 5 =
    // 25.
    case ABIL_SPIT_POISON: return (you.species == SPECIES_NAGA ? 20 : 40) - 10 * mut(MUT_SPIT_POISON) - xl();
    case ABIL_GLAMOUR: return 50 - 2 * xl();
    case ABIL_MAPPING: return 40 - 10 * mut(MUT_SENSE_SURROUNDINGS) - xl();
    case ABIL_TELEPORTATION: return (mut(MUT_TELEPORT_AT_WILL) >= 2 ? 30 : 50) - xl();
    case ABIL_BREATHE_FIRE:
        // A red draconian at level 10 in dragon form, without the mutation, gets 30 - 0 - 10 - 20
        // = 0, which ability_failure_chance raises to 1.
        return (you.species == SPECIES_RED_DRACONIAN ? 30 : 50) - 10 * mut(MUT_BREATHE_FLAMES) - xl() -
               dragon_bonus();
    case ABIL_BLINK: return 30 - 10 * mut(MUT_SHORT_TRANSLOCATION) - xl();
    case ABIL_BREATHE_FROST: case ABIL_BREATHE_POISON: case ABIL_BREATHE_LIGHTNING: case ABIL_SPIT_ACID:
    case ABIL_BREATHE_POWER: case ABIL_BREATHE_STICKY_FLAME:
        return 30 - xl() - dragon_bonus();
    case ABIL_BREATHE_STEAM: return 20 - xl() - dragon_bonus();
    case ABIL_EVOKE_BERSERK: return berserk_rage_failure();
    case ABIL_FLY: return 45 - 3 * xl();
    case ABIL_SUMMON_MINOR_DEMON: return 27 - xl();
    case ABIL_SUMMON_DEMONS: return 40 - xl();
    case ABIL_HELLFIRE: case ABIL_RAISE_DEAD: return 50 - xl();
    case ABIL_TORMENT: return 60 - xl();
    case ABIL_CONTROL_DEMON: return 35 - xl();
    case ABIL_TO_PANDEMONIUM: return 57 - 2 * xl();
    case ABIL_CHANNELING: case ABIL_BOLT_OF_DRAINING: return 30 - xl();
    case ABIL_THROW_FLAME: case ABIL_THROW_FROST: return 10 - xl();
    case ABIL_BREATHE_HELLFIRE: return 32 - xl();
    case ABIL_FLY_II: return 45 - xl() - you.strength;
    case ABIL_BAT_FORM: return 45 - 2 * xl();
    case ABIL_EVOKE_MAPPING: return 30 - evo();
    case ABIL_EVOKE_TELEPORTATION: case ABIL_EVOKE_TURN_INVISIBLE: return 60 - 2 * evo();
    case ABIL_EVOKE_BLINK: case ABIL_EVOKE_LEVITATE: return 40 - 2 * evo();
    // The -1 does not leave this file as an error mark: ability_failure_chance lifts it to 1 like
    // any other low value.
    default: return -1;
    }
}

// The god powers, Burn Books and Destroy Weapons; -1 for any other.
int god_ability_failure(int ability) {
    switch (ability) {
    case ABIL_ZIN_REPEL_UNDEAD: case ABIL_TSO_REPEL_UNDEAD: case ABIL_KIKU_RECALL_UNDEAD_SLAVES:
    case ABIL_OKAWARU_MIGHT: case ABIL_ELYVILON_LESSER_HEALING: case ABIL_LUGONU_ABYSS_EXIT:
    case ABIL_BEOGH_RECALL_ORCISH_FOLLOWERS:
        // The division drops the remainder, so piety counts in whole steps of 20. Piety 119 with
        // Invocations 3 gives 30 - 5 - 18 = 7.
        return 30 - piety() / 20 - 6 * inv();
    case ABIL_ZIN_HEALING: case ABIL_TSO_SMITING: case ABIL_KIKU_ENSLAVE_UNDEAD: case ABIL_YRED_ANIMATE_DEAD:
    case ABIL_MAKHLEB_MINOR_DESTRUCTION: case ABIL_MAKHLEB_LESSER_SERVANT: case ABIL_SIF_MUNA_FORGET_SPELL:
    case ABIL_ELYVILON_HEALING: case ABIL_LUGONU_BEND_SPACE: case ABIL_BEOGH_SMITING:
        return 40 - piety() / 20 - 5 * inv();
    case ABIL_ZIN_PESTILENCE: case ABIL_TSO_ANNIHILATE_UNDEAD: case ABIL_LUGONU_BANISH: case ABIL_ROTTING:
        return 60 - piety() / 20 - 5 * inv();
    case ABIL_ELYVILON_PURIFICATION: return 20 - piety() / 20 - 5 * inv();
    case ABIL_YRED_ANIMATE_CORPSE: case ABIL_CHARM_SNAKE: return 40 - piety() / 20 - 3 * inv();
    case ABIL_YRED_RECALL_UNDEAD: return 50 - piety() / 20 - 4 * inv();
    case ABIL_YRED_DRAIN_LIFE: case ABIL_MAKHLEB_MAJOR_DESTRUCTION: return 60 - piety() / 25 - 4 * inv();
    case ABIL_ZIN_HOLY_WORD: case ABIL_TSO_CLEANSING_FLAME: case ABIL_YRED_CONTROL_UNDEAD: case ABIL_OKAWARU_HASTE:
    case ABIL_MAKHLEB_GREATER_SERVANT: case ABIL_ELYVILON_RESTORATION: case ABIL_LUGONU_CORRUPT:
    case ABIL_TORMENT_II:
        return 70 - piety() / 25 - 4 * inv();
    case ABIL_ZIN_SUMMON_GUARDIAN: case ABIL_TSO_SUMMON_DAEVA: case ABIL_KIKU_INVOKE_DEATH:
    case ABIL_ELYVILON_GREATER_HEALING: case ABIL_LUGONU_ABYSS_ENTER: case ABIL_TRAN_SERPENT_OF_HELL:
        return 80 - piety() / 25 - 4 * inv();
    case ABIL_NEMELEX_PEEK: return 40 - piety() / 20 - 5 * evo();
    case ABIL_NEMELEX_DRAW_CARD: return 50 - piety() / 20 - 5 * evo();
    case ABIL_NEMELEX_TRIPLE_DRAW: return 60 - piety() / 20 - 5 * evo();
    case ABIL_NEMELEX_STACK_DECK: return 80 - piety() / 25 - 4 * evo();
    case ABIL_SIF_MUNA_CHANNEL_ENERGY: return 40 - you.intel - inv();
    // These two are not in is_perfect_ability, so their 0 ends up as 1.
    case ABIL_TROG_BURN_BOOKS: case ABIL_ELYVILON_DESTROY_WEAPONS: return 0;
    // Trog's three powers with a formula use piety alone, point for point. Brothers in Arms gives
    // 40 at piety 120 and sits at the cap of 100 from piety 60 down.
    case ABIL_TROG_BERSERK: return 30 - piety();
    case ABIL_TROG_REGENERATION: return 80 - piety();
    case ABIL_TROG_BROTHERS_IN_ARMS: return 160 - piety();
    default: return body_ability_failure(ability);
    }
}

// These keep a value of 0 or below and then never fail.
bool is_perfect_ability(int ability) {
    switch (ability) {
    case ABIL_DELAYED_FIREBALL: case ABIL_MUMMY_RESTORATION: case ABIL_LEAP_FROM_SHADOWS:
    case ABIL_EVOKE_TURN_VISIBLE: case ABIL_EVOKE_STOP_LEVITATING: case ABIL_END_TRANSFORMATION:
    case ABIL_RENOUNCE_RELIGION: case ABIL_NEMELEX_DRAW_CARD:
        return true;
    default: return false;
    }
}

}  // namespace

int ability_failure_chance(int ability) {
    const bool perfect = is_perfect_ability(ability);
    // Draw Card is on the perfect list yet still has a formula; the other perfect abilities get 0
    // without one. At piety 100 and Evocations 10 it gives 50 - 5 - 50 = -5, which skips the floor
    // below and stays negative.
    int fail = perfect && ability != ABIL_NEMELEX_DRAW_CARD ? 0 : god_ability_failure(ability);
    if (!perfect)
        fail = std::max(fail, 1);
    return std::min(fail, 100);
}
