// The message that tells the player how badly a monster is hurt.
#pragma once

class monsters;

// "<name> is lightly/moderately/heavily wounded." or "almost dead" (damaged / destroyed for the
// undead, the nonliving and plants) on the monster-damage channel, with the degree 1, 2, 3 or
// 5 as its param; nothing for a free slot, a monster at full or no hit points, or a type with
// no wound texts.
void print_monster_wounds(const monsters& monster);

// Holiness undead, nonliving or plant.
bool monster_type_is_undead_like(int type);
