// The summonings of companions: Summon Dragon, Call Canine Familiar, Summon Butterflies and
// Sticks to Snakes.
#pragma once

// A dragon, hostile when random2(power) is below 6.
void cast_summon_dragon(int power);
// A jackal, hound, wolf (warg), or war dog by random2(power); the monster's slot or -1.
int cast_call_canine_familiar(int power);
// 3 to 15 friendly butterflies.
void cast_summon_butterflies(int power);
// Wielded arrows or a wooden weapon become snakes, hostile when the item is cursed.
void cast_sticks_to_snakes(int power);
