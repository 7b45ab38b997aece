// The fire spells that feed on poison: Ignite Poison, which burns poisoned things in the pack,
// the caster's blood and everything in view, and Evaporate, which throws a potion as a cloud.
#pragma once

void cast_ignite_poison(int power);
// Asks for a potion and a target; a cancelled question or a non-potion changes nothing.
void cast_evaporate(int power);

// Cell callbacks (x, y, power, extra) for the pass over the cells in view.
int ignite_cloud_at(int x, int y, int power, int extra);
int ignite_potions_at(int x, int y, int power, int extra);
int ignite_poison_monster_at(int x, int y, int power, int extra);
