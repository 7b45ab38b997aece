// The bolts of monster spells: the spell-to-bolt table, the bolt a monster casts with, the
// spells behind monster wands and draconian breath, and the emergency-only test.
#pragma once

#include "combat/bolt.h"

class monsters;

// A default bolt (name "****", range 8, to-hit -1, damage 1d0, power -1 meaning the caster's,
// glyph, flavour -1, colour 1000, thrower kill_misc) with the spell's row applied; a spell
// without a row gives the defaults. Dig draws its maximum range, Quicksilver Bolt its colour.
bolt monster_spell_bolt(int spell, int power);
// What copying monster_spell_bolt (spell, power) would bring, without building it: the row's
// (or the defaults') name, ranges, damage, to-hit, glyph, colour, flavour, killer kind and beam
// and explosion flags onto the bolt, and its power unless the row keeps the caster's. Draws as
// monster_spell_bolt does.
void copy_spell_row(bolt& beam, int spell, int power);
// Fills the bolt for the monster's cast: power 4 x hit dice (Teleport Self 2000) and the
// monster as source; a direct effect writes only its kind into glyph; a spell without a bolt
// stops there; the others take the row for power 12 x hit dice, start at the monster's cell
// and aim at it when they help the caster, else at the target given, else the monster's.
void select_monster_spell_bolt(monsters& monster, bolt& beam, int spell);
// The spell whose row a monster's wand of the kind uses; 0 for the kinds without one.
int wand_kind_spell(int wand_kind);
// A draconian colour's breath spell when its traced breath is worth firing, else 250
// (also for other genera and the colours that breathe otherwise). Traces when it has one.
int draconian_breath_spell(monsters& monster);
// The spell is slot 5 and none of slots 0 to 4.
bool spell_is_emergency_only(const int (&slots)[6], int spell);
