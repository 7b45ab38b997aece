// A new monster's rolled statistics, and what killing one is worth.
#pragma once

class monsters;

// The caller sets type and number (250: not chosen) first. Rolls hit dice, hit points, armour
// class, evasion, speed, colour, number and spells from the type's record and its exceptions.
void init_monster_stats(monsters& monster);
// The same for slot index 0-199 of the current level; other indices are ignored.
void init_monster_stats_by_index(int index);
// count rolls of fixed + random2 (random + 1).
int roll_hit_points(int count, int fixed, int random);
// Experience for the kill, 1 to 15000; 0 for an inanimate type.
int monster_kill_value(const monsters& monster);
// The last steps of the kill value, from the value after speed and modifiers: the soft caps and
// the clamp to 1-15000.
int monster_kill_value_capped(int value);
