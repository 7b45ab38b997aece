// Stand-ins for a monster's behaviour and its step: a monster that sees the player seeks it
// and steps toward its target on free floor.
#pragma once

#include "core/hex_geometry.h"

class monsters;

// An awake monster whose foe is the player and that sees the player seeks it and heads for
// its cell; one whose foe is a monster in sight heads for that monster.
// TODO: the whole behaviour and foe choice (fleeing, wandering targets, allies, memory).
void update_monster_behaviour(monsters& monster);
// The unit step that brings the monster nearest its target; zero when it stands on it.
// TODO: the path around obstacles and the travel of wandering monsters.
hex_vec monster_step_toward_target(const monsters& monster);
// Takes monster_move_step when the cell is free floor, else the nearer of its two neighbour
// directions; true when the monster moved.
// TODO: the whole movement (doors, swaps, habitat, traps and fleeing).
bool monster_move(monsters& monster);
