// The three crystal balls: gazing into them for a map, for magic, or to be held spellbound.
#pragma once

// Each is true when the ball worked and Evocations is to be trained.
// Seeing: a map of the surroundings at best; a lost point of intelligence, drained magic,
// confusion or nothing otherwise.
bool use_ball_of_seeing();
// Energy: magic points at best; a lost point of intelligence, drained magic or confusion otherwise.
bool use_ball_of_energy();
// Fixation: the player is paralysed and slowed for 100 turns; always true.
bool use_ball_of_fixation();
