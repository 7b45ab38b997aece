// Enchantments that beams and poison put on a monster.
#pragma once

struct bolt;
class monsters;

// The simple enchantments of a beam's flavour on the monster; always 2 (affected).
int enchant_monster_by_bolt(monsters& monster, const bolt& beam);
// Adds poison of the given degree unless the monster resists (and the poison is not forced);
// true when the degree rose.
bool poison_monster(monsters& monster, int source, int levels, bool force, bool verbose);
