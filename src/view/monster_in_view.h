// Whether a monster stands where its foe, the player or another monster, can be reached by
// sight.
#pragma once

class monsters;

// Foe 202: the monster's cell is in the player's sight window and line of sight; 201: false;
// a monster index: that monster is alive and within 8 cells on both axes.
bool monster_near_foe(const monsters& monster, int foe);
