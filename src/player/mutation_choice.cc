// Which mutation may grow, and the random choosers of gain_mutation and lose_mutation.
#include "player/mutation_choice.h"

#include "core/random.h"
#include "names/mutation_defs.h"
#include "names/species.h"
#include "player/stat_modify.h"
#include "player/species_genus.h"
#include "world/player.h"

namespace {

// Each random try gives up with one chance in this many; the cap is a hard bound that the
// odds make unreachable in practice (0.999 to the power 100000 is about e to the -100).
constexpr int give_up_odds = 1000;
constexpr int try_cap = 100000;

bool in(int m, std::initializer_list<int> list) {
    for (int x : list)
        if (x == m)
            return true;
    return false;
}

}  // namespace

bool mutation_can_grow(int m, bool ignore_rarity) {
    // The range test must come first, as it guards both lookups. The level is tested before the
    // draw, so a mutation already at its maximum uses up no random number.
    if (m < 0 || m >= NUM_MUTATION_TYPES || you.mutation[m] >= mutation_defs[m].levels)
        return false;
    // The draw runs from 0 to 9, so rarity 7 with one innate level passes 8 times in 10, and a sum
    // of 10 or more passes each time.
    return ignore_rarity || random2(10) < mutation_defs[m].rarity + you.demon_pow[m];
}

int count_mutations() {
    int count = 0;
    for (int m = 0; m < NUM_MUTATION_TYPES; ++m) {
        if (you.mutation[m] <= you.demon_pow[m])
            continue;
        // Once a mutation has outgrown its innate levels its whole level counts: innate 2 at level
        // 3 adds 3. An attribute mutation adds 1 at level 4 and 2 at level 5.
        count += is_attribute_mutation(m) ? you.mutation[m] / 5 + 1 : you.mutation[m];
    }
    return count;
}

bool is_body_covering_mutation(int m) {
    return m == MUT_TOUGH_SKIN || (m >= MUT_GREEN_SCALES && m <= MUT_BONE_PLATES) ||
           (m >= MUT_RED_SCALES && m <= MUT_PATTERNED_SCALES);
}

// The gain code refuses further covering at 3 unless forced, so a draconian is full from the start
// and a Naga has room for two levels.
int scale_coverage() {
    if (species_in_genus(GENPC_DRACONIAN, SPECIES_UNKNOWN))
        return 3;
    int coverage = you.species == SPECIES_NAGA ? 1 : 0;
    for (int m = 0; m < NUM_MUTATION_TYPES; ++m)
        if (is_body_covering_mutation(m))
            coverage += you.mutation[m];
    return coverage;
}

int choose_weighted_mutation(int bad_flag, int percent) {
    int chosen = NUM_MUTATION_TYPES;
    int total = 0;
    for (int m = 0; m < NUM_MUTATION_TYPES; ++m) {
        const mutation_def& row = mutation_defs[m];
        if (row.rarity <= 0 || !mutation_can_grow(m, true))
            continue;
        int weight = row.rarity;
        // Rarity 3 at 500 percent weighs 15. A small percentage can round the weight down to 0,
        // which rules the mutation out.
        if (row.bad != (bad_flag != 0))
            weight = weight * percent / 100;
        total += weight;
        // Picks in a single pass: each candidate replaces the earlier choice with the odds weight
        // / total so far. With weights 2 and 6 the second takes over in 6 of 8 cases, leaving the
        // first its fair 2 of 8. The test for a positive weight also keeps random2 from being
        // called with 0.
        if (weight > 0 && random2(total) < weight)
            chosen = m;
    }
    return chosen;
}

int choose_bad_mutation() {
    constexpr int common_bad[] = {MUT_WEAK, MUT_DOPEY, MUT_CLUMSY, MUT_DEFORMED,
                                  MUT_FORGETFUL, MUT_DETERIORATION, MUT_BLURRY_VISION, MUT_FRAIL};
    for (int tries = 0; tries < try_cap; ++tries) {
        int m = random2(NUM_MUTATION_TYPES);
        // Drawn on each try before the candidate is tested, so even a mutation that could grow is
        // now and then passed over, and callers must handle the value for none.
        if (one_chance_in(give_up_odds))
            return NUM_MUTATION_TYPES;
        // The replacement still has to pass the growth test below. The 8 must match the length of
        // the list.
        if (one_chance_in(5))
            m = common_bad[random2(8)];
        if (mutation_can_grow(m, false))
            return m;
    }
    return NUM_MUTATION_TYPES;
}

int choose_mutation_to_lose() {
    for (int tries = 0; tries < try_cap; ++tries) {
        const int m = random2(NUM_MUTATION_TYPES);
        if (one_chance_in(give_up_odds))
            return NUM_MUTATION_TYPES;
        // Innate levels are not up for loss. A player without any others finds no candidate, so
        // the loop runs until it gives up, after about 1000 tries on average.
        if (you.mutation[m] > you.demon_pow[m] && random2(10) < mutation_defs[m].rarity)
            return m;
    }
    return NUM_MUTATION_TYPES;
}

// The plain random choice of gain_mutation (100): one that can grow by its rarity.
int choose_random_mutation() {
    for (int tries = 0; tries < try_cap; ++tries) {
        const int m = random2(NUM_MUTATION_TYPES);
        if (one_chance_in(give_up_odds))
            return NUM_MUTATION_TYPES;
        if (mutation_can_grow(m, false))
            return m;
    }
    return NUM_MUTATION_TYPES;
}

int attribute_of_mutation(int m) {
    switch (m) {
    case MUT_STRONG: case MUT_WEAK: return STAT_STRENGTH;
    case MUT_CLEVER: case MUT_DOPEY: return STAT_INTELLIGENCE;
    default: return STAT_DEXTERITY;
    }
}

int mutation_interest(int m) {
    // An index outside the table counts as rarity 0 and gives 11 * 16 = 176. Rarity 8 gives 48,
    // which the lists below turn into 24 or 96.
    int interest = (11 - (m >= 0 && m < NUM_MUTATION_TYPES ? mutation_defs[m].rarity : 0)) * 16;
    // The lists hold plain mutation indices, so a change in the numbering of the mutations must be
    // carried over to them.
    if (in(m, {0, 1, 2, 3, 9, 21, 23, 27, 29, 36, 40}))
        interest /= 2;
    else if (in(m, {10, 11, 16, 18, 19, 20, 22, 24, 26, 28, 30, 31, 32, 35, 37, 38, 39, 41}) || (m >= 58 && m <= 65))
        interest *= 2;
    return interest;
}
