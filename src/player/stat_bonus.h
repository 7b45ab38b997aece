// How much of each attribute comes from items, mutations and forms rather than the body.
#pragma once

// Strength (0), dexterity (1) or intelligence (2); any other number says "Bad stat: %d" on
// the danger channel and gives 0. Items count whether identified or not.
int stat_bonus(int stat);
int strength_bonus();
int dexterity_bonus();
int intelligence_bonus();

// The attribute less its bonus, at least 1: the body's own value.
int base_stat(int stat);
