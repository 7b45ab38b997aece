// Losing points of strength, dexterity or intelligence to magic, poison and the like.
#pragma once

// stat 0 strength, 1 dexterity, 2 intelligence, -1 one of them (random2(3)); amount 0 to 127.
// Unless forced, each worn ring of sustain abilities halves the amount. Prints "You feel
// weakened." (clumsy, dopey), with " for a moment" when nothing was lost; true when the stat
// went down.
bool lose_stat(int stat, int amount, bool force);
