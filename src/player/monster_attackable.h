// Whether the player can reach a monster with an attack.
#pragma once

class monsters;

// Not submerged; a monster submerged in deep water only with a polearm wielded.
bool monster_attackable(const monsters& monster);
