// What a monster's chosen spell does: direct effects on its foe, summons (or abjuring the
// enemy's summons instead), the spells with their own effect, and otherwise the bolt.
#pragma once

#include "core/hex_geometry.h"

struct bolt;
class monsters;

// Fills the bolt for the spell again, then carries the spell out. Direct effects reach the
// player only from a caster in view; a spell with no effect of its own fires the bolt.
void monster_cast_nonbeam(monsters& monster, bolt& beam, int spell);
// The same, for a caller that has just asked monster_near_foe (monster, FOE_PLAYER).
void monster_cast_nonbeam(monsters& monster, bolt& beam, int spell, bool near_player);
// Wears down the summoning of the caster's enemies on the square rings of radius 1 to 4, the
// power shrinking with each creature and each ring; in a test only counts the creatures it
// would banish or weaken for sure. The count of creatures reached. Draws.
int monster_abjuration(monsters& monster, bool test_only);
// Only near the player: when a test finds an enemy summon and a coinflip succeeds, the caster
// abjures (true) instead of casting. Prints nothing when false.
bool abjure_if_useful(monsters& monster, bool near_player);

// One cell's part of a ring effect: 1 when it counted, else 0.
using square_ring_step = int (*)(const coord_def& cell, int power, bool test_only, bool friendly);
// The step on each in-bounds cell of the border of the square of side 2 radius + 1 around the
// centre (storage coordinates): the two columns top to bottom, then the two rows; the sum.
int apply_on_square_ring(const coord_def& centre, int radius, square_ring_step step, int power, bool test_only,
                         bool friendly);
