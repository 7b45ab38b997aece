// A monster's movement action: what its wish to step (monster_move_step) becomes: a rage
// noise, stumbling, doors opened or eaten, a detour round what blocks it, digging, an attack,
// a swap with an ally or the step itself.
#pragma once

#include "core/hex_geometry.h"

class monsters;

// One movement action; monster_move_step is left zero when the monster did not step. Draws.
void monster_move(monsters& monster);
// Changes places with the ally in that direction when it may: a sleeping ally is woken half
// of the time instead.
void monster_swap_places(monsters& monster, const hex_vec& direction);
// A jelly ate a door: the slurping noise, 5 more hit points.
void monster_eat_door(monsters& monster);
// The lowest feature the monster's good moves allow this action. Draws for walkers.
int monster_lowest_passable_feature(const monsters& monster);
