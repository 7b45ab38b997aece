// A monster's resistance levels, flight, magic resistance and senses, with what an item user
// carries counted in.
#pragma once

class monsters;

// The sum of an artefact property over an item user's artefact weapon (slot 0), slot-2 weapon
// and artefact armour; 0 for a monster of item-use level below 3.
int monster_item_property(const monsters& monster, int property);

// Resistance levels: 0 none, positive resists, negative vulnerable. Ghosts and Pandemonium
// lords take theirs from the ghost record.
int monster_res_fire(const monsters& monster);
int monster_res_cold(const monsters& monster);
int monster_res_elec(const monsters& monster);
int monster_res_poison(const monsters& monster);
int monster_res_negative_energy(const monsters& monster);
// 0 none, 1 flying, 2 levitating.
int monster_flight_mode(const monsters& monster);
// 5000 for a magic-immune type; -n in the record scales with hit dice; artefacts scale it by
// percent and armour of magic resistance adds 30.
int monster_magic_resistance(const monsters& monster);
bool monster_is_magic_immune(const monsters& monster);
// 5000 always resists; 5 or less fails half the time without a roll; otherwise the power is
// diminished and random2(100) + random2(101) < resistance - power + 100 resists. Draws.
bool monster_resists_magic(const monsters& monster, int power);
bool monster_sees_invisible(const monsters& monster);
// The target is not submerged, and not invisible unless the observer sees invisible.
bool monster_perceives_monster(const monsters& observer, const monsters& target);
// The player is not invisible, or wades in water on foot, or the monster sees invisible or
// has keen senses.
bool monster_sees_invisible_player(const monsters& monster);
