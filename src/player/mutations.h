// Gaining and losing levels of mutations, with their refusals, side effects and messages.
#pragma once

// One level of which (or of RANDOM_MUTATION, RANDOM_BAD_MUTATION, RANDOM_GOOD_MUTATION).
// demonic implies force. A refusal is false, with "You feel odd for a moment." for the
// refusals that print it when fail_message is set. An undead body decomposes instead (true).
bool gain_mutation(int which, bool fail_message = true, bool force = false, bool demonic = false);
// One level beyond the innate ones of which (RANDOM_MUTATION picks one); false when nothing
// was lost.
bool lose_mutation(int which, bool force = false);
// One of the twelve bad mutations, each 1 in 12.
bool add_bad_mutation(bool force, bool fail_message);
// Up to three forced demonic gains (a second when min(levels, maximum) >= 2, a third when
// levels > 2); the mutation's innate count becomes the number that succeeded.
bool grant_innate_mutation(int which, int levels);
// The redraw flags every change of a mutation sets.
void mark_mutation_redraws();
