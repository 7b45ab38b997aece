// Which mutation may grow, and the random choosers of gain_mutation and lose_mutation.
#pragma once

// Below the table's maximum, and either ignore_rarity or random2 (10) < rarity + innate
// levels (one draw when not ignoring rarity).
bool mutation_can_grow(int which, bool ignore_rarity);
// Over the levels beyond the innate ones: an attribute mutation adds level / 5 + 1, any
// other its level.
int count_mutations();
// 3 for a draconian; else the levels of tough skin and the scales, and 1 for a Naga.
int scale_coverage();
// Skin and scale mutations, which scale_coverage counts.
bool is_body_covering_mutation(int which);
// A mutation with rarity above 0 that can grow, weighted by rarity (times percent / 100 when
// its bad flag differs from bad_flag); 86 when none can.
int choose_weighted_mutation(int bad_flag, int percent);
// random2 (86) tries, one in five turned into one of eight common bad ones, until one can
// grow; 86 when a try gives up (one chance in 1000).
int choose_bad_mutation();
// A random mutation that can grow by its rarity; 86 when a try gives up (one chance in 1000).
int choose_random_mutation();
// A random mutation with more levels than innate ones whose random2 (10) is below its
// rarity; 86 when a try gives up (one chance in 1000).
int choose_mutation_to_lose();
// The attribute an attribute mutation changes: strength, intelligence, else dexterity.
int attribute_of_mutation(int which);
// (11 - rarity) x 16, halved or doubled by kind: the chaos god's interest in a gain.
int mutation_interest(int which);
