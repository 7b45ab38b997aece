// The demonic powers a Demonspawn receives as it gains levels: innate mutations that suit it.
#include "player/demonic_powers.h"

#include <algorithm>

#include "core/random.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "player/mutation_choice.h"
#include "player/mutations.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Picks a random mutation and grants it as innate. demonic_powers repeats demonic_power_try until
// a choice survives; each try sends a fresh chooser through the high rules, the low rules or both.
// A later check overwrites an earlier one, so the order of the checks is their priority. The
// tables read the player's skills, god and present mutations but change nothing; the grant or the
// attribute gains come after the loop.
constexpr int max_tries = 5000;
constexpr int high_rules_level = 10;

int skill(int sk) { return you.skills[sk]; }
bool has(int m) { return you.mutation[m] > 0; }
bool worships(int god) { return you.religion == god; }
int two_or_three() { return 2 + (coinflip() ? 1 : 0); }
int one_or_two() { return 1 + (coinflip() ? 1 : 0); }

// Each check of a level's table that fires overwrites the choice; the last one stands.
struct chooser {
    // NUM_MUTATION_TYPES stands for no choice, both here and in the loop that retries.
    demonic_choice choice{NUM_MUTATION_TYPES, 1};
    void set(int m, int levels) { choice = {m, levels}; }
    // Looks at the surviving choice alone. An earlier proposal that was overwritten does not come
    // back, so a try can end empty although some rule had named a mutation the player lacks.
    void forget_owned() {
        if (choice.mutation != NUM_MUTATION_TYPES && has(choice.mutation))
            choice.mutation = NUM_MUTATION_TYPES;
    }
};

// The first rule needs no roll: with Conjurations at 4 or less it stands whenever nothing below it
// fires. The rarer powers come later so that they can displace it.
void high_rules(chooser& c) {
    if (skill(SKILL_CONJURATIONS) <= 4)
        c.set(MUT_SMITE, 1);
    if (skill(SKILL_CONJURATIONS) <= 9 && one_chance_in(4))
        c.set(MUT_HURL_HELLFIRE, 1);
    if (!(worships(GOD_MAKHLEB) && you.piety > 99) && skill(SKILL_SUMMONINGS) <= 4 && one_chance_in(3))
        c.set(MUT_SUMMON_DEMONS, 1);
    if (one_chance_in(8))
        c.set(MUT_MAGIC_RESISTANCE, two_or_three());
    if (one_chance_in(12))
        c.set(MUT_FAST_MOVEMENT, 1);
    if (one_chance_in(7))
        c.set(MUT_TELEPORT_AT_WILL, 2);
    if (one_chance_in(10))
        c.set(MUT_REGENERATION, two_or_three());
    if (one_chance_in(12))
        c.set(MUT_SHOCK_IMMUNITY, 3);
    // This rule and the one for MUT_CALL_TORMENT below each test for the other, so a player who
    // has one is not offered the other.
    if (!has(MUT_CALL_TORMENT) && one_chance_in(15))
        c.set(MUT_TORMENT_IMMUNITY, 1);
    if (one_chance_in(12))
        c.set(MUT_NEGATIVE_ENERGY_RESISTANCE, 1 + random2(3));
    if (!has(MUT_TORMENT_IMMUNITY) && one_chance_in(20))
        c.set(MUT_CALL_TORMENT, 1);
    if (skill(SKILL_SUMMONINGS) <= 4 && skill(SKILL_NECROMANCY) <= 4 && one_chance_in(12))
        c.set(MUT_CONTROL_DEMONS, 1);
    if (!worships(GOD_VEHUMET) && !worships(GOD_MAKHLEB) && one_chance_in(11))
        c.set(MUT_DEATH_STRENGTH, 1);
    if (!worships(GOD_SIF_MUNA) && one_chance_in(11))
        c.set(MUT_CHANNEL_HELL, 1);
    if (skill(SKILL_SUMMONINGS) <= 2 && skill(SKILL_NECROMANCY) <= 2 && one_chance_in(10))
        c.set(MUT_RAISE_DEAD, 1);
    if (skill(SKILL_UNARMED_COMBAT) > 5 && one_chance_in(14))
        c.set(MUT_DRAIN_LIFE, 1);
    c.forget_owned();
}

bool has_fire_or_frost_power() {
    return has(MUT_THROW_FROST) || has(MUT_THROW_FLAMES) || has(MUT_BREATHE_FLAMES);
}

void elemental_rules(chooser& c, bool low_level) {
    const int fire = skill(SKILL_FIRE_MAGIC);
    const int ice = skill(SKILL_ICE_MAGIC);
    if (!has_fire_or_frost_power() && (skill(SKILL_CONJURATIONS) == 0 || one_chance_in(5)) &&
        (!worships(GOD_MAKHLEB) || one_chance_in(4)) && (ice == 0 || fire == 0)) {
        // Favours the element the player has not trained: fire 0 and ice 3 gives flames, fire 3
        // and ice 0 gives frost, and a coin decides when both are 0. The condition above rules out
        // both being trained.
        const bool flames = fire == 0 && (ice != 0 || coinflip());
        c.set(flames ? MUT_THROW_FLAMES : MUT_THROW_FROST, 1);
    }
    if (skill(SKILL_SUMMONINGS) == 0 && !worships(GOD_MAKHLEB) && one_chance_in(3))
        c.set(low_level ? MUT_SUMMON_MINOR_DEMONS : MUT_SUMMON_DEMONS, 1);
    if (one_chance_in(4))
        c.set(MUT_POISON_IMMUNITY, 3);
    if (one_chance_in(4))
        c.set(MUT_COLD_RESISTANCE, 1);
    if (one_chance_in(4))
        c.set(MUT_HEAT_RESISTANCE, 1);
    if (one_chance_in(5))
        c.set(MUT_ACUTE_EYESIGHT, 1);
    if (skill(SKILL_POISON_MAGIC) == 0 && one_chance_in(7))
        c.set(MUT_SPIT_POISON, low_level ? 1 : 3);
    if (one_chance_in(10))
        c.set(MUT_SENSE_SURROUNDINGS, 3);
    if (one_chance_in(12))
        c.set(MUT_TRANSLOCATION_CONTROL, 1);
    // Tests what the player already has, not what this try has chosen, so it can replace a
    // throwing power set a few lines earlier.
    if (!has_fire_or_frost_power() && fire == 0 && one_chance_in(5))
        c.set(MUT_BREATHE_FLAMES, 2);
    if (skill(SKILL_TRANSLOCATIONS) == 0 && one_chance_in(12))
        c.set(low_level ? MUT_SHORT_TRANSLOCATION : MUT_TELEPORT_AT_WILL, 2);
}

// These are raw mutation numbers, compared with MUT_RED_SCALES plus 0 to 15 in skin_rules;
// renumbering the mutations means changing this list too.
bool large_scale_row(int m) {
    switch (m) {
    case 70: case 71: case 74: case 75: case 78: case 80: case 81: case 84: case 85: return true;
    default: return false;
    }
}

// The more scales the player has, the rarer the roll: one in 1, 6 or 11 for coverage 0, 1 or 2,
// and none above that.
void skin_rules(chooser& c, int coverage, bool low_level) {
    if (coverage > 2 || !one_chance_in(5 * coverage + 1))
        return;
    // A separate chooser keeps the elemental choice in c when no skin rule fires, and lets the
    // levels be adjusted before they are passed on.
    chooser skin;
    if (one_chance_in(10))
        skin.set(MUT_TOUGH_SKIN, two_or_three());
    for (int m : {MUT_GREEN_SCALES, MUT_THICK_BLACK_SCALES, MUT_SUPPLE_GREY_SCALES})
        if (one_chance_in(24))
            skin.set(m, two_or_three());
    if (one_chance_in(12)) {
        const int m = MUT_RED_SCALES + random2(16);
        skin.set(m, large_scale_row(m) ? two_or_three() : one_or_two());
    }
    if (one_chance_in(30))
        skin.set(MUT_BONE_PLATES, one_or_two());
    // Caps old coverage plus new levels at 3. With coverage 1 at high level, a roll of 3 becomes
    // min(4, 2) = 2. The early return above keeps the cap from falling below 1.
    if (skin.choice.mutation != NUM_MUTATION_TYPES)
        c.set(skin.choice.mutation, std::min(skin.choice.levels + (low_level ? 0 : 1), 3 - coverage));
}

void low_rules(chooser& c, int coverage) {
    const bool low_level = you.experience_level < high_rules_level;
    elemental_rules(c, low_level);
    skin_rules(c, coverage, low_level);
    if (one_chance_in(25))
        c.set(MUT_REPULSION_FIELD, two_or_three());
    if (one_chance_in(low_level ? 5 : 20)) {
        const int levels = one_or_two();
        // Gives 1 to 3 levels; above experience level 4 the extra one is certain, so 2 or 3. Being
        // the last rule, horns displace every other low choice.
        c.set(MUT_HORNS, levels + ((you.experience_level > 4 || one_chance_in(5)) ? 1 : 0));
    }
    c.forget_owned();
}

}  // namespace

demonic_choice demonic_power_try(bool first_try, int coverage) {
    chooser c;
    const bool high = you.experience_level >= high_rules_level;
    if (high)
        high_rules(c);
    // A choice left by the high rules is kept, because the low rules are then skipped rather than
    // run over it.
    if (!high || (!first_try && c.choice.mutation == NUM_MUTATION_TYPES))
        low_rules(c, coverage);
    return c.choice;
}

void demonic_powers() {
    ++you.attribute[ATTR_NUM_DEMONIC_POWERS];
    mpr("Your demonic ancestry asserts itself...", MSGCH_INTRINSIC_GAIN);
    const int coverage = scale_coverage();
    demonic_choice choice{NUM_MUTATION_TYPES, 1};
    // The limit ends the search for a player who already has nearly everything the tables can
    // offer.
    for (int tries = 0; tries < max_tries && choice.mutation == NUM_MUTATION_TYPES; ++tries)
        choice = demonic_power_try(tries == 0, coverage);
    // The sentinel is tested first so that it never reaches the grant as a mutation number.
    if (choice.mutation != NUM_MUTATION_TYPES && grant_innate_mutation(choice.mutation, choice.levels))
        return;
    modify_stat(STAT_STRENGTH, 1, true);
    modify_stat(STAT_INTELLIGENCE, 1, true);
    modify_stat(STAT_DEXTERITY, 1, true);
    mpr("You feel much better now.", MSGCH_INTRINSIC_GAIN);
}
