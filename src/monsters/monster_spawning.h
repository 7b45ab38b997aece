// New monsters arriving while the player stays on a level: wandering monsters by level type and
// the Vestibule of Hell's own rule.
#pragma once

// Once per world turn: the Vestibule's rule there; on a normal level outside the Temple one
// chance in 240 (8 while the Orb is carried up); one in 5 in the Abyss and one in 50 in
// Pandemonium; never in a labyrinth.
void spawn_wandering_monsters();
// One chance in n: n is 240 for the first 500 turns on the level, then 240 + (turns - 500)
// up to 20,000.
void spawn_vestibule_monster();
// The n of the Vestibule's one chance in n after that many turns on the level.
int vestibule_spawn_odds(int turns_on_level);
