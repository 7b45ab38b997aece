// The player's per-turn rates that the world turn reads: nutrition used and hit points regained.
#pragma once

// Nutrition used per turn: 1 in bat form, 0 in gas form, else at least 1.
int player_hunger_rate();
// Hit-point regeneration added to the accumulator each turn (100 gives one point); at least 1
// except for a Vampire who is near starving or worse.
int player_regeneration_rate();
