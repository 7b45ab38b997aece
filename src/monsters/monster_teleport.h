// Monsters jumping through space: the short blink and the teleport.
#pragma once

class monsters;

// False, with nothing changed, when no destination is found.
bool monster_blink(monsters& monster);
// To a random free cell of the level, at once or after a delay.
void teleport_monster(monsters& monster, bool now, bool silent);
