// A monster's speed and what it scales: its recomputation and checks, and the time one of
// its actions takes off an enchantment.
#pragma once

class monsters;

// 10 without record; the abominations and the beast roll theirs; else the record's speed.
int monster_base_speed(int type);
// From the type (a zombie kind: its base type's, minus 2), doubled while hasted, else halved
// while slowed.
void monster_recompute_speed(monsters& monster);
// A speed outside 0-130 is recomputed; energy is kept within 0-200 (above 200 becomes 140).
void monster_check_speed(monsters& monster);
// 100 / speed, randomly rounded; a speed below 1 counts as 10, above 100 as 100.
int speed_to_duration(int speed);
// value x 10 / speed, at least 1; speed 0 (and below) stands for the player's last action time,
// and for 10 when that is 0 too.
int monster_speed_scaled(int value, int speed, int last_action_time);
int monster_speed_scaled(int value, int speed);
// monster_speed_scaled (value + hit dice, the monster's speed).
int monster_level_scaled(const monsters& monster, int value);
// The speed an action of the monster is timed by: its own, or the player's last action time
// when it is 0 (10 when that is 0 too).
int monster_action_speed(const monsters& monster);
