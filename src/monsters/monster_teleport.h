// Monsters jumping through space: the short blink and the teleport.
#pragma once

class monsters;

// False, with nothing changed, when no destination is found.
bool monster_blink(monsters& monster);
// now: to a random free cell of the level, with its messages and arrival; nothing happens when
// a bounded number of draws finds no cell. Not now: a pending teleport is cancelled, or one is
// set to happen after a delay. quiet prints nothing.
void teleport_monster(monsters& monster, bool now, bool quiet);
