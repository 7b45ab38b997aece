// A monster's behaviour state machine: its foe, its behaviour (asleep, wandering, seeking,
// fleeing, cornered) and the target cell its movement heads for.
#pragma once

class monsters;

// Re-evaluates foe, behaviour and target; a confused monster only draws a new random target.
// Draws.
void update_monster_behaviour(monsters& monster);
// The same, given the answer of monster_near_foe(monster, FOE_PLAYER) at the monster's cell now,
// for a caller that has just asked it.
void update_monster_behaviour(monsters& monster, bool player_in_view);
// The same through every step of the machine, without the shortcuts that update_monster_behaviour
// takes for a seeker with no enchantment that steers it, in its commonest states; both come to
// the same.
void run_monster_behaviour_machine(monsters& monster);
// A random target cell, x and y each 10 to 111. Draws twice.
void set_random_monster_target(monsters& monster);
// The foe memory drawn when a seeking monster loses sight of its foe, by intelligence 0 to 4.
// Draws once.
int monster_foe_memory_turns(int intelligence);
