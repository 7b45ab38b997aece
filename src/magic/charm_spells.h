// Charms and curses laid on monsters: Rotting, Glamour, Tame Beasts, Metabolic Englaciation
// and Alistair's Intoxication on everything in view, and Charm Snake on one neighbour.
#pragma once

// The cell callbacks: 1 when the monster (or corpse) on (x, y) was affected, else 0.
int rot_living_monster_at(int x, int y, int power, int extra);
int rot_undead_monster_at(int x, int y, int power, int extra);
int rot_corpse_at(int x, int y, int power, int extra);
int glamour_monster_at(int x, int y, int power, int extra);
int tame_beast_at(int x, int y, int power, int extra);
int englaciate_monster_at(int x, int y, int power, int extra);
int intoxicate_monster_at(int x, int y, int power, int extra);
int charm_snake_at(int x, int y, int power, int extra);

// The 25 beasts that Tame Beasts works on.
bool monster_type_is_tameable(int type);
// The undead whose flesh Rotting reaches.
bool monster_type_rots_as_undead(int type);

// The entries return the sum of their walkers' results.
int cast_rotting(int power);
int cast_glamour(int power);
int cast_tame_beasts(int power);
int cast_metabolic_englaciation(int power);
// The caster is confused first, and one time in twenty loses intelligence.
int cast_intoxication(int power);
// -1 when the direction prompt was cancelled.
int cast_charm_snake(int power);
