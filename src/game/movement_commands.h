// The commands that move the player one cell or start a run or a rest.
#pragma once

#include "core/hex_geometry.h"

// did_not_attack: written at the end of every move.
#include "game/turn_requests.h"

// Confusion's stagger: the zero vector one time in 7, else one of the six directions.
hex_vec confused_direction();

// One step in the direction: a struggle in a net, a stagger when confused, the next step of a
// run, an attack on a monster there, a door opened by walking into it, or the move itself.
void move_player(hex_vec direction);
// A run in the direction (mode 2 from the run keys) or, with the zero vector, a rest or search
// of up to mode turns (100); nothing when resting is not safe.
void start_running(const hex_vec& direction, int mode);
