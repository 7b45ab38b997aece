// Poisoning the player and lessening the poison.
#pragma once

// False for an amount below 1, or when not forced and the player resists poison (unidentified
// items counted). Otherwise the poison rises by amount, at most 40 (a longer poison is kept),
// with "You are poisoned." or "You are more poisoned." when it rose; true.
bool add_player_poison(int amount, bool force);
// Nothing unless poisoned and amount > 0; "You feel a little better." while poison remains,
// "You feel better." when it is gone.
void reduce_player_poison(int amount);
