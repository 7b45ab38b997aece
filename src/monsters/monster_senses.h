// A monster's resistance levels, flight, magic resistance and senses.
#pragma once

class monsters;

// Resistance levels: 0 none, positive resists, negative vulnerable. Ghosts and Pandemonium
// lords take theirs from the ghost record.
int monster_res_fire(const monsters& monster);
int monster_res_cold(const monsters& monster);
int monster_res_elec(const monsters& monster);
int monster_res_poison(const monsters& monster);
int monster_res_negative_energy(const monsters& monster);
// 0 none, 1 flying, 2 levitating.
int monster_flight_mode(const monsters& monster);
// 5000 for a magic-immune type; -n in the record scales with hit dice.
int monster_magic_resistance(const monsters& monster);
bool monster_is_magic_immune(const monsters& monster);
// Always for the magic-immune; at resistance 5 or less fails on a coin flip; else the power,
// stepped down above 40, against two rolls. Draws.
bool monster_resists_magic(const monsters& monster, int power);
bool monster_sees_invisible(const monsters& monster);
// The target is not submerged, and not invisible unless the observer sees invisible.
bool monster_perceives_monster(const monsters& observer, const monsters& target);
// The player is not invisible, or wades in water on foot, or the monster sees invisible or
// has keen senses.
bool monster_sees_invisible_player(const monsters& monster);
