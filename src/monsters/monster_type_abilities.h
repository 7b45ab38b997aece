// The abilities of monster kinds that are not spells, and their flavour in every action.
#pragma once

class monsters;
struct bolt;

// The ability of the monster's kind (a draconian's by its colour), tried only while the player
// sees the monster and it is awake and above the surface; true when it used the action. The
// beam's target is the monster's target cell. Draws.
bool monster_type_ability(monsters& monster, bolt& beam);
// Whether the kind has an ability at all; where not, monster_type_ability is false at once,
// without drawing or touching the beam.
bool monster_has_type_ability(const monsters& monster);
// Speech, stares, colour changes and submerging of a monster in the player's view; never uses
// the action. Draws.
void monster_special_turn(monsters& monster);
// The same, given the answer of monster_near_foe(monster, FOE_PLAYER) at the monster's cell now.
void monster_special_turn(monsters& monster, bool player_in_view);
// The monster spits acid along the beam when the tracer finds it worth it; true when it spat.
bool monster_spit_acid(monsters& monster, bolt& beam);
