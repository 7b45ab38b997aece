// The divinations that write monsters, items and traps into the player's map memory.
#pragma once

class monsters;

// 8 + random2 (8) + min (power, 50).
int detection_range(int power);
// How far and how often Detect Creatures misplaces what it finds: radius 2 below power 50,
// else 1; chance 100 - 90 (power - 1) / 59 per cent, at least 10.
void detection_fuzz(int power, int& radius, int& chance);
// Remembers the monster on (x, y), or with the chance on a nearby open cell within radius.
void mark_detected_monster(int x, int y, const monsters& monster, int chance, int radius);
// "You detect creatures!": forgets earlier detected monsters and marks those in range; clever
// spellcasters feel it.
void cast_detect_creatures(int power);
void cast_detect_items(int power);
// Reveals the hidden traps nearer than the range; the count revealed.
int detect_traps(int power);
