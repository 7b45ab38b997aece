// A monster reacting to what happens around it, and changing into another type.
#pragma once

class monsters;

// Event 0 with source 201: the monster re-evaluates its behaviour; 1 a disturbance at (x, y);
// 2 annoyed by the source; 3 an alert.
void monster_react_event(monsters& monster, int event, int source, int x, int y);
// Polymorph; new type 1000 picks a random type suited to the monster's cell. True when the
// type changed.
bool change_monster_type(monsters& monster, int new_type, int power_kind);
