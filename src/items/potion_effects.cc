/*
 * Turns a potion kind and a power into changes to the player. apply_potion_effect limits the
 * power, works out the vampire divisor and offers the kind to timed_or_stat_potion; only if that
 * switch does not know it does body_potion get its turn, so a kind listed in both would act
 * through the first alone. A kind neither knows does nothing. The effects write to the shared
 * player record directly or through the player helpers, and timed ones mostly grow their counters
 * through extend_duration. Several then report to the gods, some only if the effect took hold.
 */
#include "items/potion_effects.h"

#include <algorithm>

#include "core/random.h"
#include "magic/stat_loss.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/burden_update.h"
#include "player/experience.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/magic_contamination.h"
#include "player/magic_points.h"
#include "player/mutations.h"
#include "player/player_berserk.h"
#include "player/player_conditions.h"
#include "player/player_flight.h"
#include "player/player_poison.h"
#include "player/player_resistances.h"
#include "player/player_rot.h"
#include "player/player_species.h"
#include "player/stat_modify.h"
#include "player/stat_restore.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int max_power = 150;
constexpr int might_cap = 80;
constexpr int levitation_cap = 100;
constexpr int invisibility_cap = 100;
// No real potion has this kind.
constexpr int potion_buggy = 26;

bool is_vampire() { return you.species == SPECIES_VAMPIRE; }

// Vampires get half of most effects.
int vampire_divisor() { return is_vampire() ? 2 : 1; }

// A timed effect grows by amount up to cap (a counter already above it stays), never by an
// overflowing sum.
void extend_duration(int which, int amount, int cap) {
    int& turns = you.duration[which];
    // The amount is compared with the space left instead of being added first. With cap 80, a
    // counter at 70 given 20 stops at 80, one at 30 given 20 becomes 50, and one already at 90
    // stays at 90.
    turns = amount >= cap - turns ? std::max(turns, cap) : turns + amount;
}

void report_hasty() { god_conduct(conduct_hasty, 4 + random2(4)); }

// Restores 5 to 11 hit points, or 2 to 5 for a vampire.
void healing(int d) {
    heal_player((random2(7) + 5) / d);
    mpr("You feel better.");
    // A vampire leaves here: rot and confusion each go with a chance of two in three, and poison
    // and disease are not touched.
    if (is_vampire()) {
        if (random2(3) < 2)
            you.rotting = 0;
        if (random2(3) < 2)
            you.duration[DURATION_CONFUSED] = 0;
        return;
    }
    // Tested after the healing, so a potion that just fills the hit points also restores rotted
    // ones. The refill comes second because it must use hp_max as it stands after that.
    if (you.hp == you.hp_max) {
        restore_rotted_hit_points(1);
        set_hit_points(you.hp_max, false);
    }
    you.duration[DURATION_POISONED] = 0;
    you.rotting = 0;
    you.disease = 0;
    you.duration[DURATION_CONFUSED] = 0;
}

// Stronger healing than healing() gives, but without its cures. A vampire gets half the points and
// no rotted ones back.
void heal_wounds(int d) {
    heal_player((random2avg(28, 3) + 10) / d);
    mpr("You feel much better.");
    if (!is_vampire() && you.hp == you.hp_max) {
        restore_rotted_hit_points(2 + random2avg(5, 2));
        set_hit_points(you.hp_max, false);
    }
}

void might(int power) {
    // Read before the counter grows. The 5 points of strength are given only when the effect
    // starts; a dose on top of it lengthens it and contaminates instead, so the bonus does not
    // stack.
    const bool was_mighty = you.duration[DURATION_MIGHT] > 0;
    mpr_fmt_channel(MSGCH_DURATION, "You feel %s all of a sudden.", was_mighty ? "mightier" : "very mighty");
    if (was_mighty)
        contaminate_player(1, false);
    else
        modify_stat(STAT_STRENGTH, 5, true);
    // At power 40 this adds 35 to 74 turns, and the counter stops at 80 however many doses follow.
    extend_duration(DURATION_MIGHT, random2(power) + 35, might_cap);
    report_hasty();
}

void levitation(int power) {
    const bool airborne = player_flight_mode() != 0;
    mpr_fmt("You feel %s buoyant.", airborne ? "more" : "very");
    if (!airborne)
        mpr("You gently float upwards from the floor.");
    extend_duration(DURATION_LEVITATION, random2(power) + 25, levitation_cap);
    // Comes after the counter has changed, so the burden is worked out with the levitation in
    // effect.
    update_burden();
}

void poison(bool strong) {
    // A resistant player leaves before both the poison and Xom's interest.
    if (player_poison_resistance(true) > 0) {
        mpr_fmt("You feel %s nauseous.", strong ? "quite" : "slightly");
        return;
    }
    mpr_fmt("That liquid tasted %s nasty...", strong ? "extremely" : "very");
    add_player_poison(strong ? 3 + random2avg(13, 2) : 1 + random2avg(5, 2), false);
    xom_react_to_interest(128);
}

void slowing(int power, int d) {
    if (slow_down_player((random2(power) + 10) / d))
        xom_react_to_interest(64 / d);
}

void paralysis() {
    // Longer when already paralysed: 2 to 7 from a counter of 0, 2 to 11 from a counter of 4.
    you.paralyse(2 + random2(you.duration[DURATION_PARALYSED] + 6));
    xom_react_to_interest(64);
}

void confusion(int d) {
    if (add_player_confusion((random2(8) + 3) / d, true))
        xom_react_to_interest(128 / d);
}

void invisibility(int power) {
    int& invisible = you.duration[DURATION_INVISIBLE];
    mpr(invisible == 0 ? "You fade into invisibility!" : "You fade further into invisibility.");
    you.duration[DURATION_OUTLINED] = 0;
    // The first dose has a floor of 15, a later one may add nothing: at power 40, 15 to 54 against
    // 0 to 39. It is worked out before extend_duration, which changes the same counter this
    // reference reads.
    const int gain = invisible == 0 ? random2(power) + 15 : random2(power);
    extend_duration(DURATION_INVISIBLE, gain, invisibility_cap);
}

void porridge() {
    // Only the third level of the mutation refuses porridge; at levels 1 and 2 it feeds in full.
    if (is_vampire() || you.mutation[MUT_CARNIVOROUS] == 3) {
        mpr("Blech - that potion was really gluggy!");
        return;
    }
    mpr("That potion was really gluggy!");
    add_nutrition(6000, true);
}

void degeneration(int power) {
    if (power == 40)
        mpr("There was something very wrong with that liquid!");
    if (lose_stat(-1, 1 + random2avg(4, 2), false))
        xom_react_to_interest(64);
}

void water() {
    if (is_vampire()) {
        mpr("Blech - this tastes like water.");
        return;
    }
    mpr("This tastes like water.");
    add_nutrition(20, true);
}

void experience() {
    if (you.experience_level > 26) {
        mpr("A flood of memories washes over you.");
        return;
    }
    mpr("You feel more experienced!");
    // The total is set, not added to, so progress within the current level makes no difference.
    // level_change has to follow, as it acts on the new total.
    you.experience = experience_for_level(you.experience_level + 2) + 1;
    level_change();
}

void magic() {
    mpr("You feel magical!");
    int gain = random2avg(19, 2) + 5;
    const int mp = you.magic_points;
    const int maximum = you.max_magic_points;
    // Only a quarter of the excess over the maximum counts, plus one: with 10 of 20 points and a
    // gain of 18, the excess is 8 and the gain becomes 10 + 2 + 1 = 13.
    if (mp + gain > maximum)
        gain = (maximum - mp) + (mp + gain - maximum) / 4 + 1;
    gain_magic_points(gain, true);
}

void restore_abilities() {
    restore_stat(RESTORE_ALL_STATS, false);
    mpr("You feel refreshed.");
}

void berserk_rage() {
    if (is_vampire()) {
        mpr("You feel slightly irritated.");
        use_nutrition(100, false);
        return;
    }
    // A rage that is still building is called off, and the potion does nothing more.
    if (you.duration[DURATION_RAGE_BUILDING] != 0) {
        you.duration[DURATION_RAGE_BUILDING] = 0;
        mpr("Your blood cools.");
        return;
    }
    if (start_berserk(true))
        xom_react_to_interest(64);
}

void cure_mutation() {
    mpr("It has a very clean taste.");
    // The chance falls from nine in ten on the first pass to three in ten on the seventh, about
    // four attempts on average.
    for (int i = 0; i < 7; ++i)
        if (random2(10) > i)
            lose_mutation(RANDOM_MUTATION, false);
}

void mutation() {
    mpr("You feel extremely strange.");
    for (int i = 0; i < 3; ++i)
        gain_mutation(RANDOM_MUTATION, false, false, false);
    report_hasty();
}

// The roll in blood() uses the literal 9, so it has to change with this list. Sheep stands twice
// and comes up twice as often.
constexpr const char* blood_victims[] = {"human", "rat", "goblin", "elf", "goat", "sheep", "gnoll", "sheep", "yak"};

void blood() {
    if (is_vampire()) {
        mpr_fmt("Yummy - fresh %s blood!", blood_victims[random2(9)]);
        add_nutrition(1000, true);
        mpr("You feel better.");
        heal_player(random2(10) + 1);
    } else if (you.species == SPECIES_OGRE || you.species == SPECIES_TROLL || you.mutation[MUT_CARNIVOROUS] > 0) {
        mpr("This tastes like blood.");
        add_nutrition(200, true);
    } else {
        mpr("Blech - this tastes like blood!");
        // Others are fed one time in three and otherwise sickened for 50 to 149; any level of the
        // herbivorous mutation rules out the feeding.
        if (you.mutation[MUT_HERBIVOROUS] == 0 && one_chance_in(3))
            add_nutrition(100, true);
        else
            sicken_player(random2(100) + 50);
        xom_react_to_interest(32);
    }
    god_conduct(conduct_drink_blood, 1 + random2(3));
}

// These counters have no cap of their own; they stop at a bound far above any real total
// rather than wrap around.
constexpr int resistance_bound = 30000;

void resistance(int power) {
    mpr("You feel protected.");
    // Each counter gets its own roll, so the four protections usually end at different times.
    // Taking the larger of the bound and the counter as cap keeps a counter beyond the bound
    // unchanged.
    for (const int which : {DURATION_RESIST_FIRE, DURATION_RESIST_COLD, DURATION_RESIST_POISON, DURATION_INSULATION})
        extend_duration(which, random2(power) + 10, std::max(resistance_bound, you.duration[which]));
    contaminate_player(4, false);
}

void gain_stat_mutation(int which) { gain_mutation(which, true, false, false); }

// False means the kind is not handled here, not that the effect failed. Only the cases that are
// given d are halved for vampires; might, levitation, invisibility and resistance act in full.
bool timed_or_stat_potion(int kind, int power, int d) {
    switch (kind) {
    case POT_SPEED: speed_up_player((random2(power) + 40) / d); break;
    case POT_MIGHT: might(power); break;
    case POT_GAIN_STRENGTH: gain_stat_mutation(MUT_STRONG); break;
    case POT_GAIN_DEXTERITY: gain_stat_mutation(MUT_AGILE); break;
    case POT_GAIN_INTELLIGENCE: gain_stat_mutation(MUT_CLEVER); break;
    case POT_LEVITATION: levitation(power); break;
    case POT_SLOWING: slowing(power, d); break;
    case POT_PARALYSIS: paralysis(); break;
    case POT_CONFUSION: confusion(d); break;
    case POT_INVISIBILITY: invisibility(power); break;
    case POT_BERSERK_RAGE: berserk_rage(); break;
    case POT_RESISTANCE: resistance(power); break;
    default: return false;
    }
    return true;
}

void body_potion(int kind, int power, int d) {
    switch (kind) {
    case POT_HEALING: healing(d); break;
    case POT_HEAL_WOUNDS: heal_wounds(d); break;
    case POT_POISON: poison(false); break;
    case POT_STRONG_POISON: poison(true); break;
    case POT_PORRIDGE: porridge(); break;
    case POT_DEGENERATION: degeneration(power); break;
    case POT_DECAY:
        if (rot_player_flesh(random2(10) + 10))
            xom_react_to_interest(64);
        break;
    case POT_WATER: water(); break;
    case POT_EXPERIENCE: experience(); break;
    case POT_MAGIC: magic(); break;
    case POT_RESTORE_ABILITIES: restore_abilities(); break;
    case POT_CURE_MUTATION: cure_mutation(); break;
    case POT_MUTATION: mutation(); break;
    case POT_BLOOD: blood(); break;
    case potion_buggy: mpr("You feel bugginess flow through your body."); break;
    default: break;
    }
}

}  // namespace

bool apply_potion_effect(int kind, int power) {
    // Only the upper end is limited; a low power goes on as given.
    power = std::min(power, max_power);
    const int d = vampire_divisor();
    if (!timed_or_stat_potion(kind, power, d))
        body_potion(kind, power, d);
    return true;
}
