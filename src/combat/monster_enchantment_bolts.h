// Enchantments that beams and poison put on a monster, mass enchantments and the flash drawn
// on an enchanted creature.
#pragma once

struct bolt;
class monsters;

// 0 resisted, 1 no effect, 2 affected.
int bolt_enchant_monster(bolt& beam, monsters& monster);
// The simple enchantments of a beam's flavour on the monster; always 2 (affected).
int enchant_monster_by_bolt(monsters& monster, bolt& beam);
void paralyse_monster_by_bolt(bolt& beam, monsters& monster);
// A plain slowing bolt.
void slow_monster_by_bolt(monsters& monster);
// Adds poison of the given degree unless the monster resists (and the poison is not forced);
// true when the degree rose.
bool poison_monster(monsters& monster, int source, int levels, bool force, bool verbose);
// Every monster in view without the enchantment gets it unless it resists; source 202 is the
// player. True only when confusion, charm or fear visibly took hold.
bool mass_enchantment(int enchantment, int power, int source);
bool mass_enchantment_resisted(monsters& monster, int enchantment, int power);
// The flash of the flavour's colour on the monster, or on the player for null.
void flash_enchantment(int flavour, const monsters* monster, bool force);
// Colour -1 means the magic colour. Shown only where the player sees the cell.
void flash_cell(int colour, const monsters* monster, bool force);
