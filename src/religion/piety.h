// The player's piety with the current god.
#pragma once

// Takes piety away, not below 0.
void lose_piety(int amount);
