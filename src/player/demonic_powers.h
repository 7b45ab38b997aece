// The demonic powers a Demonspawn receives as it gains levels: innate mutations that suit it.
#pragma once

// Counts the power, says "Your demonic ancestry asserts itself...", chooses a mutation the
// player lacks (up to 5000 tries) and grants it as innate; without a choice, or when the
// grant fails, each attribute rises by one and "You feel much better now.".
void demonic_powers();

// One try of the choice: the high rules (at experience level 10 or more), then the low rules
// below level 10 or, from the second try on, when the high rules chose nothing. 86 for none.
struct demonic_choice {
    int mutation;
    int levels;
};
demonic_choice demonic_power_try(bool first_try, int scale_coverage_now);
